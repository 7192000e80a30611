/*
 * Chooses how a fighter leaves the field and plays it: a blast comes first, then a relive, then
 * the plain death. The fighter's tag is the id looked up in the step's records. Blast effects
 * belong to the battlefield page, not to the fighter, and run beside its death animation.
 */
#include "Battle/BattleDeathPresenter.h"

#include <fmt/format.h>

#include "Battle/BattleHeroView.h"
#include "Battle/BattleStep.h"
#include "Battle/CCBPageBattleField.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "frame/FileUtil.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

using namespace engine;

namespace {
constexpr int kBlastZ = 2;
constexpr int kFlashZ = 20;
constexpr int kBlastFrames = 7;
constexpr int kEmberFrames = 5;
constexpr const char* kBlastSheet = "skill_2_effect.plist";
constexpr const char* kEmberSheet = "skill_2_effection.plist";
constexpr const char* kBlastSound = "sound/blast.mp3";
constexpr const char* kFlash = "blewscreen.png";

Animation* frames(const char* prefix, int from, int to, float delay) {
    auto* anim = Animation::create();
    for (int i = from; i <= to; ++i) anim->addSpriteFrameWithName(fmt::format("{}{:04d}.png", prefix, i));
    anim->setDelayPerUnit(delay);
    return anim;
}
}  // namespace

void BattleDeathPresenter::play(BattleStep& step, BattleHeroView& fighter) {
    const BattleStepVO& s = *step.getStep();
    const float r = step.getRatio();
    const int id = fighter.getTag();
    if (s.blasts.count(id)) return blast(step, fighter, r);
    auto relive = s.relives.find(id);
    // A null record counts as no relive, so the fighter dies plainly.
    if (relive != s.relives.end() && relive->second) return fighter.relive(relive->second->hp, r);
    fighter.playDead(r);
}

void BattleDeathPresenter::blast(BattleStep& step, BattleHeroView& fighter, float r) {
    CCBPageBattleField* page = step.getPage();
    if (page) {
        // Both sheets must be cached before sprites are made from their frames.
        page->cacheFrame(FileUtil::battleSource(kBlastSheet));
        page->cacheFrame(FileUtil::battleSource(kEmberSheet));
        // The card's position is relative to the fighter, so the two are added to get the place on
        // the field.
        const Vec2 at = fighter.getPosition() + (fighter.getCard() ? fighter.getCard()->getPosition() : Vec2());
        auto* burst = Sprite::createWithSpriteFrameName("skill_2_effect0001.png");
        burst->setPosition(at);
        burst->runAction(Sequence::create(Animate::create(frames("skill_2_effect", 1, kBlastFrames, r * 0.1f)),
                                          Hide::create(), RemoveSelf::create()));
        page->addEffect(burst, kBlastZ);
        QxAudioManager::playEffect(kBlastSound);

        auto* flash = Sprite::create(FileUtil::battleSource(kFlash));
        const Size size = flash->getContentSize();
        // Width and height are stretched separately to cover the design size; an empty picture is
        // left unscaled to avoid dividing by zero.
        if (size.width > 0 && size.height > 0)
            flash->setScale(View::designWidth() / size.width, View::designHeight() / size.height);
        flash->setPosition(View::designCenter() + page->screenOrigin());
        // Lasts as long as the burst's seven frames of 0.1 times the ratio.
        flash->runAction(Sequence::create(DelayTime::create(r * 0.7f), RemoveSelf::create()));
        page->addChild(flash, kFlashZ);

        auto* ember = Sprite::createWithSpriteFrameName("skill_2_effection0001.png");
        ember->setPosition(at);
        ember->setVisible(false);
        // Hidden until the burst is past its middle. Frame 1 is the sprite itself, so the
        // animation starts at 2. With a ratio of 1 the whole takes 2.7 seconds; the fixed waits
        // and the fade do not scale.
        ember->runAction(Sequence::create(DelayTime::create(r * 0.4f), Show::create(), DelayTime::create(r * 0.4f),
                                          DelayTime::create(0.2f),
                                          Animate::create(frames("skill_2_effection", 2, kEmberFrames, r * 0.1f)),
                                          DelayTime::create(0.3f), FadeOut::create(1.f), RemoveSelf::create()));
        page->addEffect(ember, kBlastZ);
    }
    // Runs at once, and also without a page, so the death never depends on the effects.
    fighter.playDead(r);
}
