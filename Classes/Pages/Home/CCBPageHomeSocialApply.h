#pragma once
/// The invited-friends tab (165): the players linked to the player by invitation, as the server
/// lists them; a head shows that friend's team.

#include <string>

#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeSocialApply : public PageBase,
                               public CCNode_CCBNode,
                               public CCBPage_ScrollList,
                               public engine::LayoutOwner {
public:
    static constexpr int kPageId = 165;
    static constexpr const char* kMoveButtonEvent = "moveButton";

    CCBPageHomeSocialApply();
    static CCBPageHomeSocialApply* create() { return engine::make<CCBPageHomeSocialApply>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;

    void iconSelector(engine::Node* sender);
    void Social_getInviteFriendList(int code, JsonView reply);
    void Hero_getInfoHandler(int code, JsonView reply);

private:
    std::string m_actedUserId;
};

using CCBPageHomeSocialApplyLoader = PNNodeLoader<CCBPageHomeSocialApply>;
