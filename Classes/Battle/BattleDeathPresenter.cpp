#include "Battle/BattleDeathPresenter.h"

#include "Battle/BattleHeroView.h"
#include "Battle/BattleStep.h"
#include "Battle/CCBPageBattleField.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "frame/FileUtil.h"
#include "frame/QxAudioManager.h"

using namespace engine;

void BattleDeathPresenter::play(BattleStep& step, BattleHeroView& fighter) {
    const BattleStepVO& s = *step.getStep();
    const float r = step.getRatio();
    const int id = fighter.getTag();
    if (s.blasts.count(id)) {
        if (CCBPageBattleField* page = step.getPage()) {
            page->cacheFrame(FileUtil::battleSource("skill_2_effect.plist"));
            auto* anim = Animation::create();
            for (int i = 1; i <= 7; ++i) anim->addSpriteFrameWithName(fmt::format("skill_2_effect{:04d}.png", i));
            anim->setDelayPerUnit(r * 0.1f);
            auto* blast = Sprite::create();
            blast->setPosition(fighter.getPosition());
            blast->runAction(Sequence::create(Animate::create(anim), RemoveSelf::create()));
            page->addEffect(blast, 2);
            QxAudioManager::playEffect("sound/blast.mp3");
        }
        return fighter.playDead(r);
    }
    auto relive = s.relives.find(id);
    if (relive != s.relives.end() && relive->second) return fighter.relive(relive->second->hp, r);
    fighter.playDead(r);
}
