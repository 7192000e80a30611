#include "Pages/Home/CCBPageHomeSocial.h"

#include <algorithm>

#include "Data/FriendsModel.h"
#include "engine/MemberBinder.h"
#include "frame/Event.h"
#include "frame/StartTabs.h"
#include "frame/View.h"

CCBPageHomeSocial::CCBPageHomeSocial() : PageBase(kPageId) {
    Event::add(this, &CCBPageHomeSocial::refreshFriendInfoCount, kFriendInfoEvent);
    Event::add(this, &CCBPageHomeSocial::moveButtonGo, kMoveButtonEvent);
    Event::add(this, &CCBPageHomeSocial::moveButtonBack, kMoveButtonBackEvent);
}

CCBPageHomeSocial::~CCBPageHomeSocial() { Event::remove(this); }

int CCBPageHomeSocial::setInitSubPage(int pageId) { return StartTabs::set(StartTabs::kSocial, pageId); }

int CCBPageHomeSocial::getInitSubPage() { return StartTabs::get(StartTabs::kSocial); }

std::vector<int> CCBPageHomeSocial::tabs() { return {kFriendsPage, kAddFriendPage, kInvitedPage, kMedalPage}; }

int CCBPageHomeSocial::startIndex(const std::vector<int>& tabs, int stored) {
    if (stored == kPageId) return 0;
    auto it = std::find(tabs.begin(), tabs.end(), stored);
    return it == tabs.end() ? 0 : static_cast<int>(it - tabs.begin());
}

void CCBPageHomeSocial::fitTallScreen(engine::Node* page) {
    constexpr float kPageHeight = 800;
    constexpr int kListAreaTag = 1001;
    const float below = View::pageOrigin().y;
    const float above = View::designHeight() - below - kPageHeight;
    if (!page || (below <= 0 && above <= 0)) return;
    engine::Node* area = page->getChildByTag(kListAreaTag);
    const float middle = area ? area->getPosition().y : kPageHeight / 2;
    for (engine::Node* child : page->getChildren()) {
        const engine::Vec2 at = child->getPosition();
        if (child == area) {
            const engine::Size size = child->getContentSize();
            child->setPosition(at.x, at.y - below);
            child->setContentSize({size.width, size.height + below + above});
        } else {
            child->setPosition(at.x, at.y < middle ? at.y - below : at.y + above);
        }
    }
}

void CCBPageHomeSocial::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("infoBtn", m_infoBtn);
    bind("infoCountIcon", m_infoCountIcon);
    bind("closeBtn", m_closeBtn);
}

void CCBPageHomeSocial::onCCBLoaded() {
    fitTallScreen(this);
    const std::vector<int> ids = tabs();
    const int index = startIndex(ids, getInitSubPage());
    StartTabs::reset(StartTabs::kSocial);
    if (CCBUnitButton* info = m_infoBtn.get())
        info->config(CCNode_Selector::Selector(this, &CCBPageHomeSocial::infoBtnSelector));
    if (CCBUnitCountIcon* badge = m_infoCountIcon.get()) badge->setVisible(false);
    configClosePageBtn(m_closeBtn.get());
    configSubNaviTabBar(m_tabBar.get(), ids, getPageTouchPriority(), index);
}

void CCBPageHomeSocial::reactivate() {
    if (PageBase* sub = getCurrentSubPage()) sub->reactivate();
}

void CCBPageHomeSocial::infoBtnSelector(engine::Node*) { View::toPage(kRequestsPage); }

void CCBPageHomeSocial::refreshFriendInfoCount(engine::Ref*) {
    CCBUnitCountIcon* badge = m_infoCountIcon.get();
    if (!badge) return;
    const int pending = FriendsModel::getInstance()->getFriendApllyInfo();
    badge->setCount(pending);
    badge->setVisible(pending > 0);
}

void CCBPageHomeSocial::moveButtonGo(engine::Ref*) { moveInfoBtnTo(kInfoBtnMovedX); }

void CCBPageHomeSocial::moveButtonBack(engine::Ref*) { moveInfoBtnTo(kInfoBtnHomeX); }

void CCBPageHomeSocial::moveInfoBtnTo(float x) {
    if (CCBUnitButton* info = m_infoBtn.get()) info->setPositionX(x);
}
