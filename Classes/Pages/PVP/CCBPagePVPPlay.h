#pragma once
/// The friend duels (420, the arena's second tab): the friends with their arena rank, duel
/// attempts of their own that come back like the ranked ones, and the gift a won duel brought,
/// shown when the player comes back from the battle.

#include <vector>

#include "Data/PNJingjiInfo.h"
#include "Pages/PVP/ArenaAttempts.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"
#include "frame/ReceiveMovie.h"

class CCBPagePopupBuyTimes;

class CCBPagePVPPlay : public QxEventListener,
                       public PageBase,
                       public CCNode_CCBNode,
                       public CCBPage_ScrollList,
                       public engine::LayoutOwner {
public:
    static constexpr int kPageId = 420;
    static constexpr int kOtherTeamPage = 228;
    static constexpr int kBuyTimesPopup = 741;
    static constexpr int kDuelBattle = 4;
    static constexpr int kBuyType = 2;
    static constexpr int kNoReward = -1;
    static constexpr int kFirstAttemptIcon = 1;

    CCBPagePVPPlay();
    ~CCBPagePVPPlay() override;
    static CCBPagePVPPlay* create() { return engine::make<CCBPagePVPPlay>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;
    void netReload(engine::Ref*);

    void getFriendList();
    void Arena_getFriendListHandler(int code, JsonView reply);
    void Arena_buyTimeHandler(int code, JsonView reply);
    void Arena_friendFightingHandler(int code, JsonView reply);
    void Hero_getInfoHandler(int code, JsonView reply);

    void refreshBtnSelector(engine::Node*);
    void buyBtnSelector(engine::Node*);
    void fightTouchCallBack(engine::Node* sender);
    void itemIconSelector(engine::Node* sender);
    void buyTimesSelector(engine::Node* sender);

    void showLeftTime();
    void refreshLeftTime();
    void tickLeftTime(float);

    [[nodiscard]] const std::vector<engine::RefPtr<PNJingjiInfo>>& getEntries() const { return m_entries; }
    [[nodiscard]] const ArenaAttempts& getAttempts() const { return m_attempts; }
    [[nodiscard]] int getRewardToAnnounce() const { return m_rewardId; }
    [[nodiscard]] ReceiveMovie* getRewardMovie() const { return m_movie.get(); }

private:
    [[nodiscard]] PNJingjiInfo* entryOf(engine::Node* sender) const;
    void takeAttempts(JsonView info);
    void openBuyTimes();
    void announceReward();

    engine::WeakPtr<CCBUnitButton> m_friendsBtn, m_refreshBtn, m_buyBtn;
    engine::WeakPtr<engine::Label> m_leftTime, m_stoneCount;
    std::vector<engine::RefPtr<PNJingjiInfo>> m_entries;
    /// The friend asked about or fought, held across the request.
    engine::RefPtr<PNJingjiInfo> m_touched;
    engine::WeakPtr<CCBPagePopupBuyTimes> m_buyPopup;
    engine::WeakPtr<ReceiveMovie> m_movie;
    ArenaAttempts m_attempts;
    int m_rewardId = kNoReward;
    bool m_ticking = false;
};

using CCBPagePVPPlayLoader = PNNodeLoader<CCBPagePVPPlay>;
