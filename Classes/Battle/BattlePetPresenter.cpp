/*
 * Stages a pet's turn as timed actions on the battle page: a black mask, a beam, a glow and the
 * pet's picture are added together, and the pet's own sequence drives the rest. It enters, waits,
 * speaks, lifts the mask while leaving and then calls playSkill, which starts the skill frames and
 * applies the step's results. Without a page the results apply at once.
 */
#include "Battle/BattlePetPresenter.h"

#include <fmt/format.h>

#include "Battle/BattleHeroView.h"
#include "Battle/BattleStep.h"
#include "Battle/CCBPageBattleField.h"
#include "Tutorial/Guider.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/LayerColor.h"
#include "engine/Time.h"
#include "frame/FileUtil.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

using namespace engine;

namespace {
// The mask blacks out what lies beneath it, so beam, pet and glow need higher values to show.
constexpr int kMaskZ = 6;
constexpr int kBeamZ = 7;
constexpr int kPetZ = 8;
constexpr int kGlowZ = 9;
constexpr int kSkillZ = 2;
constexpr int kSilentPet = 5;
constexpr int kStoryPage = 792;
constexpr int kStoryPart = 4;
constexpr int kSkillFrames = 26;
constexpr float kSkillFrameDelay = 0.04f;
constexpr float kPetScale = 0.8f;
constexpr const char* kBeam = "p31_battle/beam.png";
constexpr const char* kGlow = "p31_battle/mask.png";
constexpr const char* kPetPicture = "p10_home/pet_girl_status{}.png";
constexpr const char* kPetSound = "sound/pet_1_{}_{}.mp3";
constexpr const char* kSkillSheet = "petskill.plist";
constexpr const char* kSkillMusic = "sound/petskillmusic.mp3";

// Seconds the pet waits at the centre before it speaks. lengthOf is this wait plus 3, so the two
// must change together.
float soundDelayOf(int n) { return n == 4 ? 3.f : n == 5 ? 2.f : 1.f; }
ActionInterval* call(std::function<void()> fn) { return CallFunc::create(Callback<>::function(std::move(fn))); }
}  // namespace

float BattlePetPresenter::lengthOf(int n) { return n == 4 ? 6.f : n == 5 ? 5.f : 4.f; }

void BattlePetPresenter::play(BattleStep& step) {
    CCBPageBattleField* page = step.getPage();
    const BattleStepVO& s = *step.getStep();
    if (!page) return step.applyResult();
    const int n = s.petNumber();
    const bool foe = s.isFoePet();
    const float w = View::designWidth();
    const Vec2 centre = View::designCenter();
    const float delay = soundDelayOf(n);
    const Vec2 origin = View::sceneOriginInPage();

    auto* mask = LayerColor::create({0, 0, 0, 255}, w, View::designHeight());
    mask->setPosition(origin);
    page->addChild(mask, kMaskZ);

    auto* beam = Sprite::create(kBeam);
    const float bw = beam->getContentSize().width;
    // The beam starts just outside the edge opposite the pet's entry, slides in by its own width,
    // holds for the delay and moves on in the same direction.
    beam->setPosition(foe ? -bw / 2.f : w + bw / 2.f, centre.y);
    beam->runAction(Sequence::create(MoveBy::create(0.5f, {foe ? bw : -bw, 0}), DelayTime::create(delay),
                                     MoveBy::create(0.3f, {foe ? 2.f * bw : -2.f * bw, 0}), RemoveSelf::create()));
    page->addChild(beam, kBeamZ);

    auto* glow = Sprite::create(kGlow);
    glow->setPosition(centre.x, glow->getContentSize().height * 2.f / 3.f);
    // Ends together with the mask: the pet's sequence reaches removeMask after 0.1 + 0.5 + delay +
    // 0.4 seconds, which is delay + 1.
    glow->runAction(Sequence::create(DelayTime::create(delay + 1.f), RemoveSelf::create()));
    page->addChild(glow, kGlowZ);

    auto* pet = Sprite::create(fmt::format(kPetPicture, n));
    pet->setScale(kPetScale);
    pet->setFlipX(foe);
    const float pw = pet->getContentSize().width * kPetScale;
    const float right = w + pw, left = -pw;
    pet->setPosition(foe ? right : left, centre.y);
    // The callbacks run seconds later, so they keep the step alive with a counted reference. The
    // mask is held weakly because it may already be gone by then.
    RefPtr<BattleStep> keep(&step);
    WeakPtr<Node> maskRef(mask);
    auto removeMask = call([keep, maskRef] {
        if (Guider::getInstance()->getAnimationComplete()) {
            if (maskRef) maskRef->removeFromParent();
            return;
        }
        // Without the guide's animations the pet's turn is the story's battle: it ends here.
        keep->stopStep();
        View::toPage(kStoryPage, PageData(kStoryPart));
    });
    auto sound = call([n] {
        if (n == kSilentPet && !Guider::getInstance()->getAnimationComplete()) return;
        QxAudioManager::playEffect(fmt::format(kPetSound, n, Random::between(1, 3)).c_str());
    });
    auto skill = call([keep, foe] { playSkill(*keep, foe); });
    // For pet 1 (delay 1) the sound plays at 1.6 s, the mask goes at 2.0 s and the skill starts at
    // 2.1 s, so the field is visible again before the strike. None of these times is scaled by the
    // battle ratio.
    pet->runAction(Sequence::create(DelayTime::create(0.1f), Ease::out(MoveTo::create(0.5f, centre)),
                                    DelayTime::create(delay), sound,
                                    Spawn::create(MoveTo::create(0.5f, {foe ? left : right, centre.y}),
                                                  Sequence::create(DelayTime::create(0.4f), removeMask)),
                                    skill, DelayTime::create(0.3f), RemoveSelf::create()));
    page->addChild(pet, kPetZ);
}

void BattlePetPresenter::playSkill(BattleStep& step, bool foePet) {
    CCBPageBattleField* page = step.getPage();
    if (!page) return;
    const BattleStepVO& s = *step.getStep();
    page->cacheFrame(FileUtil::battleSource(kSkillSheet));
    QxAudioManager::playEffect(kSkillMusic);
    for (int t : s.targets) {
        // An actor listed among its own targets keeps its hurt type.
        if (t == s.actor) continue;
        if (BattleHeroView* f = step.hero(t)) f->setHurtType(BattleHeroView::kHurtKnockBack);
    }
    auto* anim = Animation::create();
    for (int i = 1; i <= kSkillFrames; ++i) anim->addSpriteFrameWithName(fmt::format("petskill{:04d}.png", i));
    // 26 frames of 0.04 s last 1.04 s at ratio 1. For pet 1 they end at about 3.1 s, inside the 4
    // s that lengthOf gives.
    anim->setDelayPerUnit(kSkillFrameDelay * step.getRatio());
    auto* sprite = Sprite::create();
    sprite->setPosition(page->teamCenter(!foePet));
    sprite->runAction(Sequence::create(Animate::create(anim), RemoveSelf::create()));
    page->addEffect(sprite, kSkillZ);
    step.applyResult();
}
