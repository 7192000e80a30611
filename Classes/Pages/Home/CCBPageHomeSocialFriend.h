#pragma once
/// The friends tab (161): the player's friends, each with a daily blessing to give, the friend's
/// medals and the friend's team behind the head; today's blessings given, and the button with a
/// shaking badge that leads to the blessings waiting to be collected.

#include <string>

#include "List/FriendItemRenderer.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CountShakeNotifier.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeSocialFriend : public PageBase,
                                public CCNode_CCBNode,
                                public CCBPage_ScrollList,
                                public engine::LayoutOwner {
public:
    static constexpr int kPageId = 161;
    static constexpr int kBlessPage = 164;
    static constexpr int kOtherTeamPage = 228;
    static constexpr int kMedalPopup = 744;
    static constexpr const char* kMoveButtonBackEvent = "moveButtonBack";
    static constexpr const char* kFriendInfoEvent = "friendInfo";

    CCBPageHomeSocialFriend();
    static CCBPageHomeSocialFriend* create() { return engine::make<CCBPageHomeSocialFriend>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void requestData();
    void renderData();
    void renderBless();
    void renderFriends();
    void renderIncomeCount();

    void listItem_blessSelector(engine::Node* sender);
    void listItem_medalSelector(engine::Node* sender);
    void itemIconSelector(engine::Node* sender);
    void msgBtnSelector(engine::Node* sender);
    void refreshBtnSelector(engine::Node* sender);
    /// The team page calls it once it has broken the friendship with the player shown.
    void removeFriendInList(engine::Node* sender = nullptr);

    void Social_getFriendListHandler(int code, JsonView reply);
    void Social_blessHandler(int code, JsonView reply);
    void Hero_getInfoHandler(int code, JsonView reply);

    [[nodiscard]] engine::Label* getBlessOutLabel() const { return m_blessOutLabel.get(); }
    [[nodiscard]] CCBUnitButton* getMsgBtn() const { return m_msgBtn.get(); }
    [[nodiscard]] CCBUnitCountIcon* getMsgCountIcon() const { return m_msgCountIcon.get(); }
    /// The row drawn for a friend; null when none is.
    [[nodiscard]] CCBListItem* rowOf(const std::string& userId) const;

private:
    /// Remembers the tapped row's friend by reference; false when the row is no friend row.
    bool rememberRow(engine::Node* sender);

    engine::WeakPtr<engine::Label> m_blessOutLabel;
    engine::WeakPtr<CCBUnitButton> m_msgBtn;
    engine::WeakPtr<CCBUnitCountIcon> m_msgCountIcon;
    engine::WeakPtr<CCBUnitButton> m_refreshBtn;
    engine::WeakPtr<CountShakeNotifier> m_notifier;
    /// The friend acted on last; the reply looks its row up again by the id.
    engine::RefPtr<FriendItemRenderer> m_acted;
    std::string m_actedUserId;
};

using CCBPageHomeSocialFriendLoader = PNNodeLoader<CCBPageHomeSocialFriend>;
