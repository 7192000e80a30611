/*
 * Holds two pages under one tab bar and opens on the tab id left in StartTabs before the container
 * was built. The id is turned into a position in the tab list when the layout has loaded, and from
 * then on the current sub page gets the reactivation calls.
 */
#include "Pages/Cards/CBBPageCardsHeronefiningAndCulture.h"

#include <algorithm>
#include <vector>

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/StartTabs.h"
#include "frame/View.h"

int CBBPageCardsHeronefiningAndCulture::setInitSubPage(int id) { return StartTabs::set(StartTabs::kRefining, id); }

void CBBPageCardsHeronefiningAndCulture::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("backBtn", m_backBtn);
}

void CBBPageCardsHeronefiningAndCulture::onCCBLoaded() {
    CCBPage_ScrollList::dockTitleBar(this);
    if (CCBUnitButton* back = m_backBtn.get())
        back->config(getLang("back"), this, &CBBPageCardsHeronefiningAndCulture::backBtnSelector);
    const std::vector<int> tabs{kCulturePage, kRefiningPage};
    const int start = StartTabs::get(StartTabs::kRefining);
    auto it = std::find(tabs.begin(), tabs.end(), start);
    // 212 gives position 0 and 243 position 1; an id that is in neither place falls back to the
    // first tab.
    const int position = it == tabs.end() ? 0 : int(it - tabs.begin());
    // A start tab other than the culture page counts for one opening only.
    if (start != kCulturePage) StartTabs::reset(StartTabs::kRefining);
    configSubNaviTabBar(m_tabBar.get(), tabs, kTabPriority, position);
}

void CBBPageCardsHeronefiningAndCulture::reactivate() {
    if (PageBase* sub = getCurrentSubPage()) sub->reactivate();
}

void CBBPageCardsHeronefiningAndCulture::backBtnSelector(engine::Node*) { View::back(); }

PageBase* CBBPageCardsHeronefiningAndCulture::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    // The refining page reads the current hero and the count while it loads, so both are set
    // before it is opened.
    if (!team.empty()) PNUserData::getInstance()->currentHero = team.front();
    PNUserData::getInstance()->refiningCount = 4;
    return View::toPage(kRefiningPage);
}
