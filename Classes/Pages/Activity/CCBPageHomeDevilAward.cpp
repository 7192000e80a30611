#include "Pages/Activity/CCBPageHomeDevilAward.h"

#include <algorithm>
#include <vector>

#include "List/CCBListItem.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/StartTabs.h"

void CCBPageHomeDevilAward::setInitSubPage(int id) { StartTabs::set(StartTabs::kDevilAward, id); }

void CCBPageHomeDevilAward::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("tabBar", m_tabBar); }

void CCBPageHomeDevilAward::onCCBLoaded() {
    // On a tall screen the tab bar rises under the information bar, as the lists under it do.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    const std::vector<int> tabs{kRankAward, kBaseAward};
    CCBUnitTabBar* bar = m_tabBar.get();
    if (bar) {
        if (engine::Node* third = bar->getChildByTag(kHiddenTabTag)) third->setVisible(false);
    }
    const int start = StartTabs::get(StartTabs::kDevilAward);
    const auto at = std::find(tabs.begin(), tabs.end(), start);
    const int index = at == tabs.end() ? 0 : static_cast<int>(at - tabs.begin());
    // The chosen first tab holds for this opening only.
    if (start != kRankAward) setInitSubPage(kRankAward);
    configSubNaviTabBar(bar, tabs, getPageTouchPriority(), index);
}

void CCBPageHomeDevilAward::reactivate() {
    if (PageBase* sub = getCurrentSubPage()) sub->reactivate();
}
