/*
 * Sets up a page that leads from a row of series buttons to one shared grid page. Loading binds
 * the tab bar and close button first, and onCCBLoaded then configures them and starts the
 * looping-style decorations through RingMotion. A tap carries the series in the button's tag, and
 * that number is handed to the page it opens.
 */
#include "Pages/Cards/CCBPageTreasureIllustrations.h"

#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageTreasureIllustrationsDetail.h"
#include "Units/CCBUnitTabButton.h"
#include "Units/RingMotion.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/View.h"

void CCBPageTreasureIllustrations::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("closeBtn", m_closeBtn);
}

void CCBPageTreasureIllustrations::onCCBLoaded() {
    // On a tall screen the tab bar rises under the information bar, the close button keeps to the
    // menu bar and the panel reaches between, the series about its middle.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    // Tab 1 is the selected one; tabs 2 and 3 of the bar are hidden, each only if the layout has
    // it.
    if (auto* bar = m_tabBar.get()) {
        bar->configTab(kOnlyTab, getLang("name"), true);
        for (int tag : kHiddenTabs) {
            if (auto* tab = bar->getTabByTag(tag)) tab->setVisible(false);
        }
    }
    if (auto* b = m_closeBtn.get()) b->config(Lang::btnClose(), this, &CCBPageTreasureIllustrations::closeBtnSelector);
    // The layout tags 1 to 5 double as series numbers, so renumbering a button in the layout
    // changes the series it opens.
    for (int series = 1; series <= kSeries; ++series) {
        if (auto* b = getChildByTag<CCBUnitButton>(series))
            b->config(CCNode_Selector::Selector(this, &CCBPageTreasureIllustrations::seriesBtnSelector));
    }
    animateDecorations();
}

void CCBPageTreasureIllustrations::animateDecorations() {
    // The first two decorations, tags 100 and 101, turn in opposite directions and fade in
    // opposite phase: one starts full while the other starts faded. Tag 102 only fades.
    RingMotion::turnAndFade(getChildByTag(kFirstDecorationTag), RingMotion::kTurnDegrees, RingMotion::kFull,
                            RingMotion::kFaded);
    RingMotion::turnAndFade(getChildByTag(kFirstDecorationTag + 1), -RingMotion::kTurnDegrees, RingMotion::kFaded,
                            RingMotion::kFull);
    RingMotion::fade(getChildByTag(kFirstDecorationTag + 2), RingMotion::kFaded, RingMotion::kFull);
}

void CCBPageTreasureIllustrations::seriesBtnSelector(engine::Node* sender) {
    if (!sender) return;
    // The page is opened before it is filled, since initTreasure works on the instance toPage
    // returns; if that is not the grid page, nothing is filled.
    auto* grid = dynamic_cast<CCBPageTreasureIllustrationsDetail*>(View::toPage(kDetailPage));
    if (grid) grid->initTreasure(sender->getTag());
}

void CCBPageTreasureIllustrations::closeBtnSelector(engine::Node*) { View::back(); }
