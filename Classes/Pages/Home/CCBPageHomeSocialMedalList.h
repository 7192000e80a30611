/*
 * Declares a list page that works in two steps, first the records, then the team of one tapped
 * player, with a single member carrying the player's id from the tap to the second reply.
 */
#pragma once
/// The first holders of each medal (168): one "NO.1" row per medal; a head shows that
/// player's team.

#include <string>

#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeSocialMedalList : public PageBase,
                                   public CCNode_CCBNode,
                                   public CCBPage_Title,
                                   public CCBPage_ScrollList,
                                   public engine::LayoutOwner {
public:
    static constexpr int kPageId = 168;
    static constexpr float kHeaderBottom = 640;

    CCBPageHomeSocialMedalList();
    static CCBPageHomeSocialMedalList* create() { return engine::make<CCBPageHomeSocialMedalList>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void listIconSelector(engine::Node* sender);
    void Honor_getFirstListHandler(int code, JsonView reply);
    void Hero_getInfoHandler(int code, JsonView reply);

private:
    // Bound under the name "title" and held weakly, so it has to be tested before each use.
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    // Written by listIconSelector and read by Hero_getInfoHandler; empty until a head is tapped.
    std::string m_actedUserId;
};

using CCBPageHomeSocialMedalListLoader = PNNodeLoader<CCBPageHomeSocialMedalList>;
