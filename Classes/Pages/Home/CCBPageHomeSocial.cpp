/*
 * Hosts the social sub-pages under one tab bar and keeps the friend-requests button and its badge
 * up to date. The sub-pages don't call this page directly: they post events, which the constructor
 * subscribes to and the destructor drops. The tab to open on is stored through StartTabs before
 * the page is built and is used for one build only.
 */
#include "Pages/Home/CCBPageHomeSocial.h"

#include <algorithm>

#include "Data/FriendsModel.h"
#include "List/CCBListItem.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/StartTabs.h"
#include "frame/View.h"

CCBPageHomeSocial::CCBPageHomeSocial() : PageBase(kPageId) {
    Event::add(this, &CCBPageHomeSocial::refreshFriendInfoCount, kFriendInfoEvent);
    Event::add(this, &CCBPageHomeSocial::moveButtonGo, kMoveButtonEvent);
    Event::add(this, &CCBPageHomeSocial::moveButtonBack, kMoveButtonBackEvent);
}

// Without this the event system would keep handlers bound to a destroyed page.
CCBPageHomeSocial::~CCBPageHomeSocial() { Event::remove(this); }

int CCBPageHomeSocial::setInitSubPage(int pageId) { return StartTabs::set(StartTabs::kSocial, pageId); }

int CCBPageHomeSocial::getInitSubPage() { return StartTabs::get(StartTabs::kSocial); }

std::vector<int> CCBPageHomeSocial::tabs() { return {kFriendsPage, kAddFriendPage, kInvitedPage, kMedalPage}; }

// With the tabs 161, 163, 165 and 167, a stored 165 gives 2; 160 or an unknown id gives 0, the
// friends tab.
int CCBPageHomeSocial::startIndex(const std::vector<int>& tabs, int stored) {
    if (stored == kPageId) return 0;
    auto it = std::find(tabs.begin(), tabs.end(), stored);
    return it == tabs.end() ? 0 : static_cast<int>(it - tabs.begin());
}

void CCBPageHomeSocial::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("infoBtn", m_infoBtn);
    bind("infoCountIcon", m_infoCountIcon);
    bind("closeBtn", m_closeBtn);
}

void CCBPageHomeSocial::onCCBLoaded() {
    CCBPage_ScrollList::spreadOverTallScreen(this);
    const std::vector<int> ids = tabs();
    const int index = startIndex(ids, getInitSubPage());
    // Cleared only after the index is worked out, so the choice holds for this build and doesn't
    // carry over to the next.
    StartTabs::reset(StartTabs::kSocial);
    if (CCBUnitButton* info = m_infoBtn.get())
        info->config(CCNode_Selector::Selector(this, &CCBPageHomeSocial::infoBtnSelector));
    // Hidden until a friend-info event brings a count above zero.
    if (CCBUnitCountIcon* badge = m_infoCountIcon.get()) badge->setVisible(false);
    configClosePageBtn(m_closeBtn.get());
    configSubNaviTabBar(m_tabBar.get(), ids, getPageTouchPriority(), index);
}

void CCBPageHomeSocial::reactivate() {
    if (PageBase* sub = getCurrentSubPage()) sub->reactivate();
}

void CCBPageHomeSocial::infoBtnSelector(engine::Node*) { View::toPage(kRequestsPage); }

// The listener is registered in the constructor, before the badge is bound, so an early event may
// find none. A count of 0 hides the badge.
void CCBPageHomeSocial::refreshFriendInfoCount(engine::Ref*) {
    CCBUnitCountIcon* badge = m_infoCountIcon.get();
    if (!badge) return;
    const int pending = FriendsModel::getInstance()->getFriendApllyInfo();
    badge->setCount(pending);
    badge->setVisible(pending > 0);
}

void CCBPageHomeSocial::moveButtonGo(engine::Ref*) { moveInfoBtnTo(kInfoBtnMovedX); }

void CCBPageHomeSocial::moveButtonBack(engine::Ref*) { moveInfoBtnTo(kInfoBtnHomeX); }

// Sets an absolute position, 240 or 360, so the same event posted twice doesn't shift the button
// further.
void CCBPageHomeSocial::moveInfoBtnTo(float x) {
    if (CCBUnitButton* info = m_infoBtn.get()) info->setPositionX(x);
}
