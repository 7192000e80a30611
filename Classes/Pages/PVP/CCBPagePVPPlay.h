#pragma once
/// The friend duels (420, the arena's second tab): the friends with their arena rank, duel
/// attempts of their own that come back like the ranked ones, and the gift a won duel brought,
/// shown when the player comes back from the battle.

#include "Pages/PVP/ArenaPlayersPage.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/ReceiveMovie.h"

class CCBPagePVPPlay : public ArenaPlayersPage {
public:
    static constexpr int kPageId = 420;
    static constexpr int kDuelBattle = 4;
    static constexpr int kBuyType = 2;
    static constexpr int kNoReward = -1;

    CCBPagePVPPlay() : ArenaPlayersPage(kPageId, kBuyType, "playNumInfo") {}
    static CCBPagePVPPlay* create() { return engine::make<CCBPagePVPPlay>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;
    void reload() override { getFriendList(); }

    void getFriendList();
    void Arena_getFriendListHandler(int code, JsonView reply);
    void Arena_friendFightingHandler(int code, JsonView reply);

    void refreshBtnSelector(engine::Node*);
    void fightTouchCallBack(engine::Node* sender);
    void itemIconSelector(engine::Node* sender);

    [[nodiscard]] int getRewardToAnnounce() const { return m_rewardId; }

private:
    void announceReward();

    engine::WeakPtr<CCBUnitButton> m_friendsBtn, m_refreshBtn, m_buyBtn;
    engine::WeakPtr<engine::Label> m_stoneCount;
    engine::WeakPtr<ReceiveMovie> m_movie;
    int m_rewardId = kNoReward;
};

using CCBPagePVPPlayLoader = PNNodeLoader<CCBPagePVPPlay>;
