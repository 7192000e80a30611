#include "Pages/Home/CCBPageHomeLuck.h"

#include <algorithm>

#include "List/CCBListItem.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/StartTabs.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kOpen = 1;
}  // namespace

CCBPageHomeLuck::CCBPageHomeLuck() : PageBase(kPageId) {
    Event::add(this, &CCBPageHomeLuck::teachRemove, kTeachRemoveEvent);
}

CCBPageHomeLuck::~CCBPageHomeLuck() { Event::remove(this, kTeachRemoveEvent); }

int CCBPageHomeLuck::setInitSubPage(int pageId) { return StartTabs::set(StartTabs::kHomeLuck, pageId); }

int CCBPageHomeLuck::getInitSubPage() { return StartTabs::get(StartTabs::kHomeLuck); }

std::vector<int> CCBPageHomeLuck::tabsFor(const JsonView& reply) {
    std::vector<int> tabs{kWealthPage, kSkeletonPage, kPeachPage, kDevilPage};
    if (reply["luckyCatStatus"].asInt() == kOpen) tabs.push_back(kLuckCatPage);
    if (reply["fairyCoaching"].asInt() == kOpen) tabs.push_back(kFairyPage);
    return tabs;
}

int CCBPageHomeLuck::startIndex(const std::vector<int>& tabs, int stored) {
    if (stored == kPageId) return 0;
    auto it = std::find(tabs.begin(), tabs.end(), stored);
    return it == tabs.end() ? 0 : static_cast<int>(it - tabs.begin());
}

void CCBPageHomeLuck::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("naviBar", m_naviBar);
}

void CCBPageHomeLuck::onCCBLoaded() {
    // On a tall screen the title and the strip stay under the information bar.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    Server::request("Operator", "getDetail", {}, this, &CCBPageHomeLuck::Operator_getDetailHandler);
}

void CCBPageHomeLuck::Operator_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    const std::vector<int> tabs = tabsFor(reply);
    const int index = startIndex(tabs, getInitSubPage());
    StartTabs::reset(StartTabs::kHomeLuck);
    configSubNaviScrollBar(m_naviBar.get(), tabs, getPageTouchPriority(), index, false);
}

void CCBPageHomeLuck::reactivate() {
    if (PageBase* sub = getCurrentSubPage()) sub->reactivate();
}

void CCBPageHomeLuck::titleRightBtnHandler(engine::Node*) {
    CCBUnitSelectorH* strip = m_naviBar.get();
    const int shown = strip && strip->getSelectedTag() >= 0 ? strip->getSelectedTag() : kPageId;
    View::popup(kHelpPopup, PageData(Lang::getPageBundle(shown)));
}

void CCBPageHomeLuck::teachRemove(engine::Ref*) {
    // The fairy page posts this from its own reply handler: it is replaced on the next frame,
    // once that handler has returned.
    scheduleOnce(&CCBPageHomeLuck::removeFairyTab, 0);
}

void CCBPageHomeLuck::removeFairyTab(float) {
    // The award may come in after the player has moved to another tab: the fairy tab goes all
    // the same, and the tab shown stays; a strip without the fairy tab keeps all it has.
    if (CCBUnitSelectorH* strip = m_naviBar.get()) strip->removeItemByTag(kFairyPage);
}

std::vector<int> CCBPageHomeLuck::tabIds() const {
    std::vector<int> ids;
    if (const CCBUnitSelectorH* strip = m_naviBar.get())
        for (const auto& item : strip->getItems()) ids.push_back(item->getTag());
    return ids;
}
