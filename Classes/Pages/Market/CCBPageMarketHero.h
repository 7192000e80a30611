/*
 * Declares the page as a set of values copied from server replies plus weak links to the layout's
 * nodes. Reply handlers write the values, updateTime counts them down, and the button selectors
 * read them to decide what to send. Kinds are numbered from 1 and bags from 0, so a kind is
 * lowered by one before it indexes an array.
 */
#pragma once
/// Recruiting with hero papers (510): three kinds, each paid with its own paper and each with a
/// free draw on a countdown. Every draw fills the luck meter, along which three luck bags wait to
/// be claimed; the third kind can be drawn ten at a time from VIP level 7.

#include <array>
#include <vector>

#include "Pages/Market/RecruitCardShow.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/ReceiveMovie.h"

class CCBPageMarketHero : public PageBase,
                          public CCNode_CCBNode,
                          public CCBNode_RadioGroup,
                          public engine::LayoutOwner {
public:
    static constexpr int kPageId = 510;
    static constexpr int kKinds = 3;
    static constexpr int kBags = 3;
    static constexpr int kTenVipLevel = 7;
    static constexpr int kHelpPopup = 735;
    static constexpr int kHeroListPage = 218;
    static constexpr int kMarketPage = 500;
    // Bases to which the kind is added: the status labels are 51 to 53. They lie ten apart, so
    // three kinds fit without overlap.
    static constexpr int kTitleTag = 40, kStatusTag = 50, kIconTag = 60, kCountTag = 70, kDrawTag = 80, kBgTag = 90;
    // kThresholdTag is a base too, with the bag's number from 1 added: 111 to 113.
    static constexpr int kDescTag = 101, kLuckTimeTag = 102, kThresholdTag = 110, kHelpTag = 120;
    static constexpr int kOneOnlyCountTag = 130, kOneOnlyTextTag = 131, kTenTextTag = 608;
    // Tags of the two radio buttons; the selected one less 1 is sent as isTen.
    static constexpr int kOneItem = 1, kTenItem = 2;
    static constexpr int kMeterFrameTag = 200;
    // The bag's index from 0 is added, giving 801 to 803.
    static constexpr int kOpenedBagTag = 801;
    static constexpr int kPackOpenedTag = 100;
    /// The claim button's endless pulse while a bag waits.
    static constexpr int kPulseTag = 77;
    /// The luck at which each bag opens on the meter's pictures; fixed whatever the server's thresholds.
    static constexpr std::array<int, kBags> kBagLuck = {150, 300, 500};
    // Countdowns lose one per tick and not by elapsed time, so another interval would make them
    // run at the wrong speed.
    static constexpr float kTickSeconds = 1.0f;

    CCBPageMarketHero();
    ~CCBPageMarketHero() override;
    static CCBPageMarketHero* create() { return engine::make<CCBPageMarketHero>(); }

    // Has to run before onCCBLoaded, which already uses the bound nodes.
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    // Both an event listener and a plain call; the default argument lets paperBought use it
    // without a sender.
    void netReload(engine::Ref* sender = nullptr);
    void Market_Lottery_getDetailHandler(int code, JsonView reply);
    void Market_Lottery_getAwardHandler(int code, JsonView reply);
    void Market_Lottery_getLuckyAwardHandler(int code, JsonView reply);
    /// Applies a detail reply: what the server sent, drawn at once.
    void applyDetail(JsonView reply);

    void actionBtnSelector(engine::Node* sender);
    void getAwardSelector(engine::Node* sender);
    void backBtnSelector(engine::Node* sender);
    void buyPropBtn(engine::Node* sender);
    void paperBought(engine::Node* sender);
    void updateTime(float dt);
    void showTheOpenBag(int value);
    // True for a luck bag's heroes, false for a draw.
    void playMovie(bool flag);
    /// The tap after the last card: the luck bonus, or the luck gained, and the show goes.
    void lastCardTapped();
    void playLuckWord(int value);

    [[nodiscard]] bool getGetAward() const { return m_getAward; }
    void setGetAward(bool on) { m_getAward = on; }
    [[nodiscard]] int getLuckDouble() const { return m_luckDouble; }
    void setLuckDouble(int n) { m_luckDouble = n; }
    [[nodiscard]] int getLuckValue() const { return m_luckValue; }
    void setLuckValue(int n) { m_luckValue = n; }

    [[nodiscard]] int getKind() const { return m_kind; }
    // An unknown kind gives 0, the same answer as a countdown that has run out.
    [[nodiscard]] int getCountdown(int kind) const { return valid(kind) ? m_kinds[kind - 1].countdown : 0; }
    [[nodiscard]] int getPrice(int kind) const { return valid(kind) ? m_kinds[kind - 1].price : 0; }
    [[nodiscard]] int getLuck() const { return m_luck; }
    [[nodiscard]] int getLuckCountdown() const { return m_luckCountdown; }
    [[nodiscard]] int getBagState(int bag) const { return bag >= 0 && bag < kBags ? m_bagStates[bag] : 0; }
    [[nodiscard]] const std::vector<int>& getRewards() const { return m_rewards; }
    [[nodiscard]] ReceiveMovie* getMovie() const { return m_show->getMovie(); }
    [[nodiscard]] CCBUnitButton* getAwardButton() const { return m_getAwardBtn.get(); }
    [[nodiscard]] engine::Sprite* getBag(int bag) const;

private:
    // One kind's terms: number is the paper price, maxTime the full wait for the next free draw,
    // countdown the seconds left, and price what the latest tick made of them, either 0 or number.
    struct Kind {
        int number = 0;
        int maxTime = 0;
        int countdown = 0;
        int price = 0;
    };
    // Guards the step from a kind to its array index; 0 and 4 are refused.
    [[nodiscard]] static bool valid(int kind) { return kind >= 1 && kind <= kKinds; }
    [[nodiscard]] static int paper(int kind);
    void requestDetail();
    void initProgressBar();
    void showTenControls(bool tenRule);
    void showCounts();
    void tickKind(int kind);
    void tickLuck();
    void readLuck(JsonView luck);
    void readBagStates(JsonView list);
    void placeBags();
    void pulseAward();
    void showLuck(int value);
    void showBadges(JsonView reply);
    void updateBag(int bag);
    void addHeroes(JsonView heroes);
    void showNode(int tag, bool visible);
    [[nodiscard]] engine::Label* labelAt(int tag) const;

    // The node tree owns these nodes, so each pointer can be null and is tested before use.
    engine::WeakPtr<engine::Label> m_luckyLabel;
    std::array<engine::WeakPtr<engine::Label>, kBags> m_words;
    std::array<engine::WeakPtr<engine::Sprite>, kBags> m_bags;
    engine::WeakPtr<CCBUnitButton> m_getAwardBtn;
    engine::WeakPtr<engine::Sprite> m_meter, m_blueAward, m_yellowAward;
    // Made by initProgressBar and not bound from the layout; null when the layout has no meter
    // frame.
    engine::WeakPtr<engine::Sprite> m_progress;

    std::array<Kind, kKinds> m_kinds{};
    // Free draws of the first kind: they are used up when this equals m_maxNumber.
    int m_nowNumber = 0;
    int m_maxNumber = 5;
    // Starts at a valid kind, so indexing with m_kind - 1 works before any draw.
    int m_kind = 1;
    int m_heroCount = 0;
    int m_luck = 0;
    // The last entry is the meter's full value; while it is 0, no bag is placed and the bar is not
    // scaled.
    std::array<int, kBags> m_thresholds{};
    std::array<int, kBags> m_bagStates{};
    int m_luckCountdown = 0;
    // The full luck wait, used to restart m_luckCountdown after a draw that finds it at 0.
    int m_luckTopTime = 0;
    bool m_getAward = false;
    int m_luckDouble = 0;
    int m_luckValue = 0;
    bool m_ticking = false;
    bool m_detailPending = false;
    // Config ids for the next show. Each claim or draw reply starts the list afresh through
    // addHeroes.
    std::vector<int> m_rewards;
    int m_rewardLevel = 1;
    // Held by a counted reference, so the show can be started again for as long as the page lives.
    engine::RefPtr<RecruitCardShow> m_show;
};

using CCBPageMarketHeroLoader = PNNodeLoader<CCBPageMarketHero>;
