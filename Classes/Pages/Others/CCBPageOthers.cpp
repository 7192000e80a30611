#include "Pages/Others/CCBPageOthers.h"

#include <vector>

#include "Panels/CCBMenuPanel.h"
#include "engine/MemberBinder.h"
#include "frame/View.h"

void CCBPageOthers::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("tabBar", m_tabBar); }

void CCBPageOthers::onCCBLoaded() {
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kMenuStatus);
    configSubNaviTabBar(m_tabBar.get(), std::vector<int>(kTabs.begin(), kTabs.end()), kTabPriority);
}
