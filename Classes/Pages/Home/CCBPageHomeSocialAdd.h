#pragma once
/// The add-friend tab (163): players proposed to befriend, or those a search by name found, each
/// with a make-friend button; the head shows the player's team. The friend count against the
/// maximum stands below the list.

#include <string>

#include "Pages/Home/AddFriendItemRenderer.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeSocialAdd : public PageBase,
                             public CCNode_CCBNode,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 163;
    static constexpr int kInputPopup = 733;
    static constexpr const char* kMoveButtonBackEvent = "moveButtonBack";

    CCBPageHomeSocialAdd();
    static CCBPageHomeSocialAdd* create() { return engine::make<CCBPageHomeSocialAdd>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void requestList();
    void parseList(JsonView list);
    void listItemSelector(engine::Node* sender);
    void itemIconSelector(engine::Node* sender);
    /// The team page's callback: a request sent from there marks the row.
    void applyFriend(engine::Node* sender = nullptr);
    void searchFriendSelector(engine::Node* sender);
    void searchPopupSelector(engine::Node* popup);
    void refreshBtnSelector(engine::Node* sender);

    void Social_getSendMsgFriendListHandler(int code, JsonView reply);
    void Social_searchFriendHandler(int code, JsonView reply);
    void Message_Friend_sendHandler(int code, JsonView reply);
    void Hero_getInfoHandler(int code, JsonView reply);

    [[nodiscard]] engine::Label* getFriendCount() const { return m_friendCount.get(); }
    [[nodiscard]] CCBUnitButton* getRefreshBtn() const { return m_refreshBtn.get(); }
    [[nodiscard]] bool getSearchShown() const { return m_searchShown; }
    /// The renderer of the player's row; null when the list holds none.
    [[nodiscard]] AddFriendItemRenderer* rendererOf(const std::string& userId) const;

private:
    /// Remembers the tapped row's player; false when the sender is no row of this list.
    bool rememberRow(engine::Node* sender);

    engine::WeakPtr<CCBUnitButton> m_refreshBtn, m_searchFriend;
    engine::WeakPtr<engine::Label> m_friendCount;
    engine::WeakPtr<engine::Node> m_searchPopup;
    Json::Value m_list;
    bool m_searchShown = false;
    /// The player of the row acted on last; replies look the row up again by it.
    std::string m_actedUserId;
};

using CCBPageHomeSocialAddLoader = PNNodeLoader<CCBPageHomeSocialAdd>;
