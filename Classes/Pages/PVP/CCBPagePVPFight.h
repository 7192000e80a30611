#pragma once
/// The ranked fights (410, the arena's first tab): the ladder around the player, the attempts
/// with their countdown, the points that gather until taken, and the fights themselves. It
/// leads to the rank rewards (411) and the world ranking (440).

#include "Pages/PVP/ArenaPlayersPage.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitInfoBarPVP.h"
#include "engine/Label.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"

class CCBPagePVPFight : public ArenaPlayersPage {
public:
    static constexpr int kPageId = 410;
    static constexpr int kRewardPage = 411;
    static constexpr int kWorldRankPage = 440;
    static constexpr int kCampaignPage = 300;
    static constexpr int kArenaBattle = 2;
    static constexpr int kBuyType = 1;
    /// The player's own entry stays in the ladder only this high.
    static constexpr int kSelfListedRank = 10;
    static constexpr float kPointWidth = 110.0f;
    static constexpr float kRankRollDelay = 0.2f;
    /// The glow round the rewards' button stays within the page's edge.
    static constexpr float kAwardEffectScale = 0.6f;
    static constexpr const char* kAwardIcon = "p01_common/icon_package.png";
    static constexpr const char* kAwardRing = "p40_pvp/icon_pvp_reward_2.png";
    static constexpr const char* kAwardGlow = "p40_pvp/icon_pvp_reward_1.png";
    static constexpr const char* kDot = "p01_common/onePoint.png";

    CCBPagePVPFight() : ArenaPlayersPage(kPageId, kBuyType, "fightNumInfo") {}
    static CCBPagePVPFight* create() { return engine::make<CCBPagePVPFight>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onEnter() override;
    void onExit() override;
    void reactivate() override;
    void reload() override { getList(); }

    // --- requests and replies -------------------------------------------------------------------
    void getList();
    void Arena_getListHandler(int code, JsonView reply);
    void Arena_takePointHandler(int code, JsonView reply);
    void Arena_fightingHandler(int code, JsonView reply);

    // --- the player's taps ------------------------------------------------------------------------
    void topBtnSelector(engine::Node*);
    void refreshBtnSelector(engine::Node*);
    void getAwardSelector(engine::Node*);
    void awardListBtnSelector(engine::Node*);
    void itemSelector(engine::Node* sender);
    void item_iconSelector(engine::Node* sender);

    // --- what is shown ----------------------------------------------------------------------------
    void parseJson(JsonView rankList);
    void showPoint(int gathered, int cap);

    [[nodiscard]] CCBUnitInfoBarPVP* getInfoBar() const { return m_info.get(); }
    [[nodiscard]] engine::Node* getAwardEffect() const { return m_awardEffect.get(); }

private:
    void makeAwardEffect();
    void openNoVigourBox();
    void noVigourBuySelector(engine::Node*);

    engine::WeakPtr<CCBUnitInfoBarPVP> m_info;
    engine::WeakPtr<CCBUnitButton> m_topBtn, m_refreshBtn, m_getAward, m_buyBtn, m_awardListBtn;
    engine::WeakPtr<engine::Label> m_rewardTime;
    engine::RefPtr<engine::Node> m_awardEffect;
    bool m_holdsSheet = false;
};

using CCBPagePVPFightLoader = PNNodeLoader<CCBPagePVPFight>;
