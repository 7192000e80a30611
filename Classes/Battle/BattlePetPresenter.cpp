#include "Battle/BattlePetPresenter.h"

#include <fmt/format.h>

#include "Battle/BattleHeroView.h"
#include "Battle/BattleStep.h"
#include "Battle/CCBPageBattleField.h"
#include "engine/Actions.h"
#include "engine/LayerColor.h"
#include "frame/View.h"

using namespace engine;

namespace {
float soundDelayOf(int n) { return n == 4 ? 3.f : n == 5 ? 2.f : 1.f; }
}  // namespace

float BattlePetPresenter::lengthOf(int n) { return n == 4 ? 6.f : n == 5 ? 5.f : 4.f; }

void BattlePetPresenter::play(BattleStep& step) {
    CCBPageBattleField* page = step.getPage();
    const BattleStepVO& s = *step.getStep();
    if (!page) return step.applyResult();
    const int n = s.petNumber();
    const bool foe = s.isFoePet();
    auto* mask = LayerColor::create({0, 0, 0, 255}, View::designWidth(), View::designHeight());
    page->addEffect(mask, 6);
    auto* pet = Sprite::create(fmt::format("p10_home/pet_girl_status{}.png", n));
    pet->setScale(0.8f);
    pet->setFlipX(foe);
    float w = View::designWidth();
    Vec2 centre = View::designCenter();
    pet->setPosition(foe ? w + 200.f : -200.f, centre.y);
    RefPtr<BattleStep> keep(&step);
    WeakPtr<Node> maskRef(mask);
    float delay = soundDelayOf(n);
    pet->runAction(Sequence::create(DelayTime::create(0.1f), Ease::out(MoveTo::create(0.5f, centre)),
                                    DelayTime::create(delay),
                                    MoveTo::create(0.5f, {foe ? -200.f : w + 200.f, centre.y}),
                                    CallFunc::create(Callback<>::function([keep, maskRef] {
                                        if (maskRef) maskRef->removeFromParent();
                                        for (int t : keep->getStep()->targets) {
                                            if (BattleHeroView* f = keep->hero(t))
                                                f->setHurtType(BattleHeroView::kHurtKnockBack);
                                        }
                                        keep->applyResult();
                                    })),
                                    DelayTime::create(0.3f), RemoveSelf::create()));
    page->addEffect(pet, 8);
}
