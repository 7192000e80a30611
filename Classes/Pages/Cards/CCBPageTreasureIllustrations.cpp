#include "Pages/Cards/CCBPageTreasureIllustrations.h"

#include "Pages/Cards/CCBPageTreasureIllustrationsDetail.h"
#include "Units/CCBUnitTabButton.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

constexpr float kTurnSeconds = 10.f;
constexpr float kTurnDegrees = 180.f;
constexpr float kFadeSeconds = 1.f;
constexpr int kFaded = 100;
constexpr int kFull = 255;

engine::RepeatForever* fading(int first, int second) {
    return engine::RepeatForever::create(engine::Sequence::create(engine::FadeTo::create(kFadeSeconds, first),
                                                                  engine::FadeTo::create(kFadeSeconds, second)));
}

engine::RepeatForever* turning(float degrees) {
    return engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, degrees));
}

}  // namespace

void CCBPageTreasureIllustrations::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("closeBtn", m_closeBtn);
}

void CCBPageTreasureIllustrations::onCCBLoaded() {
    if (auto* bar = m_tabBar.get()) {
        bar->configTab(kOnlyTab, getLang("name"), true);
        for (int tag : kHiddenTabs) {
            if (auto* tab = bar->getTabByTag(tag)) tab->setVisible(false);
        }
    }
    if (auto* b = m_closeBtn.get()) b->config(Lang::btnClose(), this, &CCBPageTreasureIllustrations::closeBtnSelector);
    for (int series = 1; series <= kSeries; ++series) {
        if (auto* b = getChildByTag<CCBUnitButton>(series))
            b->config(CCNode_Selector::Selector(this, &CCBPageTreasureIllustrations::seriesBtnSelector));
    }
    animateDecorations();
}

void CCBPageTreasureIllustrations::animateDecorations() {
    if (engine::Node* outer = getChildByTag(kFirstDecorationTag)) {
        outer->runAction(turning(kTurnDegrees));
        outer->runAction(fading(kFull, kFaded));
    }
    if (engine::Node* inner = getChildByTag(kFirstDecorationTag + 1)) {
        inner->runAction(turning(-kTurnDegrees));
        inner->runAction(fading(kFaded, kFull));
    }
    if (engine::Node* glow = getChildByTag(kFirstDecorationTag + 2)) glow->runAction(fading(kFaded, kFull));
}

void CCBPageTreasureIllustrations::seriesBtnSelector(engine::Node* sender) {
    if (!sender) return;
    auto* grid = dynamic_cast<CCBPageTreasureIllustrationsDetail*>(View::toPage(kDetailPage));
    if (grid) grid->initTreasure(sender->getTag());
}

void CCBPageTreasureIllustrations::closeBtnSelector(engine::Node*) { View::back(); }
