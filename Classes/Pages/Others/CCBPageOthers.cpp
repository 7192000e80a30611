#include "Pages/Others/CCBPageOthers.h"

#include <vector>

#include "List/CCBListItem.h"
#include "Panels/CCBMenuPanel.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/View.h"

void CCBPageOthers::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("tabBar", m_tabBar); }

void CCBPageOthers::onCCBLoaded() {
    // The tab bar rises under the information bar; the tab's page spreads under it.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kMenuStatus);
    configSubNaviTabBar(m_tabBar.get(), std::vector<int>(kTabs.begin(), kTabs.end()), kTabPriority);
}
