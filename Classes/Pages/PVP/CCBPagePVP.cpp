/*
 * Opens the arena's tab bar on the stored start tab and leaves the sub-pages to the
 * sub-navigation. The start tab is kept in StartTabs, so it can be chosen before this page exists.
 */
#include "Pages/PVP/CCBPagePVP.h"

#include <algorithm>

#include "List/CCBListItem.h"
#include "Panels/CCBMenuPanel.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/StartTabs.h"
#include "frame/View.h"

int CCBPagePVP::setInitSubPage(int id) { return StartTabs::set(StartTabs::kPvp, id); }

const std::vector<int>& CCBPagePVP::tabs() {
    // The order here is the order of the tabs, and startIndex() returns positions in it.
    static const std::vector<int> list{kFightPage, kPlayPage, kAwardPage};
    return list;
}

// A stored 430 gives 2, while an id that is not in the list gives 0.
int CCBPagePVP::startIndex(int stored) {
    if (stored == kFightPage) return 0;
    const auto& list = tabs();
    auto it = std::find(list.begin(), list.end(), stored);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void CCBPagePVP::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("tabBar", m_tabBar); }

void CCBPagePVP::onCCBLoaded() {
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kPageId);
    // Must be read before the reset below, which clears the choice.
    const int index = startIndex(StartTabs::get(StartTabs::kPvp));
    // The chosen first tab holds for this opening only.
    StartTabs::reset(StartTabs::kPvp);
    configSubNaviTabBar(m_tabBar.get(), tabs(), getPageTouchPriority(), index);
}

void CCBPagePVP::reactivate() {
    if (PageBase* sub = getCurrentSubPage()) sub->reactivate();
}
