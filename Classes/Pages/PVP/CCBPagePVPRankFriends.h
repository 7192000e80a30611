#pragma once
/// The player's friends by arena rank (450), with the player's own rank and points; a tap on a
/// friend's head shows that friend. Nothing opens it yet; it shares the world ranking's layout.

#include "Units/CCBUnitInfoBarPVP.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class CCBPagePVPRankFriends : public QxEventListener,
                              public CCNode_CCBNode,
                              public CCBPage_Title,
                              public PageBase,
                              public CCBPage_ScrollList,
                              public engine::LayoutOwner {
public:
    static constexpr int kPageId = 450;
    static constexpr int kFriendPopup = 726;
    static constexpr const char* kWorldRank = "世界排名: %d";
    static constexpr const char* kDigits = "list/b_440_%d.png";

    CCBPagePVPRankFriends() : PageBase(kPageId) {}
    static CCBPagePVPRankFriends* create() { return engine::make<CCBPagePVPRankFriends>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Arena_getFriendRankHandler(int code, JsonView reply);
    void itemIconSelector(engine::Node* sender);
    void Hero_getInfoHandler(int code, JsonView reply);

    /// The medal of a row: the first, the next two, and the rest.
    [[nodiscard]] static const char* medalOf(int index);

private:
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitInfoBarPVP> m_info;
};

using CCBPagePVPRankFriendsLoader = PNNodeLoader<CCBPagePVPRankFriends>;
