#pragma once
/// The friend requests the player received (166): each with its message and the buttons to
/// agree (the sender becomes a friend) or to delete it. The count of waiting requests lives in
/// the friends model, and the social area's badge shows it.

#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeSocialInfo : public PageBase,
                              public CCNode_CCBNode,
                              public CCBPage_Title,
                              public CCBPage_ScrollList,
                              public engine::LayoutOwner {
public:
    static constexpr int kPageId = 166;
    static constexpr const char* kFriendInfoEvent = "friendInfo";
    /// What stands above this height (the title) moves up with a tall screen's top.
    static constexpr float kHeaderBottom = 640;

    CCBPageHomeSocialInfo();
    static CCBPageHomeSocialInfo* create() { return engine::make<CCBPageHomeSocialInfo>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void listItem_friendSelector(engine::Node* sender);
    void listItem_deleteSelector(engine::Node* sender);
    void Message_Friend_getRequestMsgListHandler(int code, JsonView reply);
    void Message_Friend_answerAddHandler(int code, JsonView reply);
    void Message_delHandler(int code, JsonView reply);

private:
    /// Remembers the tapped request by its message id; false for a sender that is no row.
    bool rememberRow(engine::Node* sender);
    /// Takes the remembered request's row out of the list, found again by its id.
    void removeActedRow();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    int m_actedId = -1;
    bool m_requesting = false;
};

using CCBPageHomeSocialInfoLoader = PNNodeLoader<CCBPageHomeSocialInfo>;
