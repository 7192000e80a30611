#pragma once
/// The social area (160): a tab bar over the friends, add-friend, invited-friends and medal pages,
/// the friend-requests button with its count badge, and a close button. The caller may choose the
/// tab it opens on; the sub-pages move the requests button out of the way of their own buttons.

#include <vector>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Close.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_PageNavi.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeSocial : public PageBase,
                          public CCNode_CCBNode,
                          public CCNode_PageNavi,
                          public CCBPage_Close,
                          public CCBPage_SubNavi,
                          public engine::LayoutOwner {
public:
    static constexpr int kPageId = 160;
    static constexpr int kFriendsPage = 161;
    static constexpr int kAddFriendPage = 163;
    static constexpr int kRequestsPage = 166;
    static constexpr int kInvitedPage = 165;
    static constexpr int kMedalPage = 167;
    static constexpr const char* kFriendInfoEvent = "friendInfo";
    static constexpr const char* kMoveButtonEvent = "moveButton";
    static constexpr const char* kMoveButtonBackEvent = "moveButtonBack";
    /// Where the requests button stands beside the sub-page's own buttons.
    static constexpr float kInfoBtnMovedX = 240;
    static constexpr float kInfoBtnHomeX = 360;

    CCBPageHomeSocial();
    ~CCBPageHomeSocial() override;
    static CCBPageHomeSocial* create() { return engine::make<CCBPageHomeSocial>(); }

    /// The tab the next build opens on; 160 is no choice. Returns it.
    static int setInitSubPage(int pageId);
    [[nodiscard]] static int getInitSubPage();
    /// The tabs in bar order.
    [[nodiscard]] static std::vector<int> tabs();
    /// The bar position of the stored tab; 0 when it is the container itself or no tab.
    [[nodiscard]] static int startIndex(const std::vector<int>& tabs, int stored);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void infoBtnSelector(engine::Node* sender);
    void refreshFriendInfoCount(engine::Ref* object);
    void moveButtonGo(engine::Ref* object);
    void moveButtonBack(engine::Ref* object);

    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }
    [[nodiscard]] CCBUnitButton* getInfoBtn() const { return m_infoBtn.get(); }
    [[nodiscard]] CCBUnitCountIcon* getInfoCountIcon() const { return m_infoCountIcon.get(); }

private:
    void moveInfoBtnTo(float x);

    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitButton> m_infoBtn;
    engine::WeakPtr<CCBUnitCountIcon> m_infoCountIcon;
    engine::WeakPtr<CCBUnitButton> m_closeBtn;
};

using CCBPageHomeSocialLoader = PNNodeLoader<CCBPageHomeSocial>;
