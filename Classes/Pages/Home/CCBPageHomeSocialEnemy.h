#pragma once
/// The enemies page (162): the players who beat or robbed the player, each with what they did and
/// a button to fight back. A won fight settles the score: the row goes, or, when the enemy still
/// holds the player's scraps, stays as a plain revenge.

#include <string>

#include "List/CCBListItem.h"
#include "Units/CCBUnitTeamPointInfo.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "net/RequestParams.h"

class CCBPageHomeSocialEnemy : public PageBase,
                               public CCNode_CCBNode,
                               public CCBPage_ScrollList,
                               public engine::LayoutOwner {
public:
    static constexpr int kPageId = 162;
    static constexpr int kTagsPerRow = 10;
    /// Statuses: 1 beat the player, 2 robbed the player, 3 holds the player's scraps.
    static constexpr int kBeat = 1;
    static constexpr int kHoldsScraps = 3;
    static constexpr int kSnatchButton = 2;
    /// The fight's refusal that asks whether to fight an enemy who holds no scrap.
    static constexpr int kNoScrapCode = 172;
    /// The team readout above the list moves up with a taller screen's top.
    static constexpr float kHeaderBottom = 630;
    static constexpr const char* kButtonPicture = "list/btn_162.png";

    CCBPageHomeSocialEnemy() : PageBase(kPageId) {}
    static CCBPageHomeSocialEnemy* create() { return engine::make<CCBPageHomeSocialEnemy>(); }

    /// The button state of a status: status 3 shows button state 2.
    [[nodiscard]] static int buttonState(int status) { return status == kHoldsScraps ? kSnatchButton : status; }
    [[nodiscard]] static int statusOf(int tag) { return tag % kTagsPerRow; }
    /// The tag of a row: its place, and its status when the status is one a tag can hold (0 for any
    /// other, which no button acts on).
    [[nodiscard]] static int tagOf(int index, int status) {
        return index * kTagsPerRow + (status >= 0 && status < kTagsPerRow ? status : 0);
    }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void parseList(JsonView enemies);
    void listItemSelector(engine::Node* sender);
    void fightBack();
    void noScrapAlertSelector(engine::Node* sender);

    void getEnemyListHandler(int code, JsonView reply);
    void enemyFightingHandler(int code, JsonView reply);

private:
    void addEnemy(int index, JsonView enemy);
    [[nodiscard]] RequestParams rowParams() const;

    engine::WeakPtr<CCBUnitTeamPointInfo> m_teamInfo;
    /// The row fought from; kept through the fight.
    engine::RefPtr<CCBListItem> m_row;
};

using CCBPageHomeSocialEnemyLoader = PNNodeLoader<CCBPageHomeSocialEnemy>;
