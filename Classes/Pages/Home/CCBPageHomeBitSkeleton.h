/*
 * Declares the page's state and entry points for the skeleton challenge. Replies come in through
 * the four Operator_Skeleton handlers, and the private show and place helpers are there to turn
 * their JSON into labels, award heads and the stage picture. The numbers in the two int rows are
 * kept apart from the labels that display them. The same object also serves as the formation's
 * data source, so hero choice and the challenge share one page instance.
 */
#pragma once
/// The skeleton challenge (page 118): a daily boss ladder fought with the challenge's own hero
/// pool, a few times a day, with resets bought by VIP level, the stage's awards, the boss to look
/// at, and the way to call a god into the pool.

#include "Battle/BattleTeamDataSource.h"
#include "Popup/CCBPagePopupDevilCDTime.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

// BattleTeamDataSource is the first base and PageBase the second, so the address of the page and
// that of its PageBase part can differ. Convert between them with static_cast or dynamic_cast, not
// through void*.
class CCBPageHomeBitSkeleton : public BattleTeamDataSource,
                               public PageBase,
                               public CCNode_CCBNode,
                               public engine::LayoutOwner {
public:
    static constexpr int kPageId = 118;
    static constexpr int kGodPage = 119;
    static constexpr int kMessageBox = 711;
    static constexpr int kResetPopup = 740;
    static constexpr int kHeroPopup = 727;
    static constexpr int kArenaPage = 400;
    static constexpr int kMinPower = 20;
    static constexpr int kTopVip = 10;
    // Places and pictures of the layout.
    static constexpr int kFirstAwardPlace = 31, kTreasurePlace = 32, kSecondAwardPlace = 33;
    static constexpr int kFirstDecoration = 34, kLastDecoration = 36;
    static constexpr int kStagePlace = 40, kStageTag = 50;
    // The ids run against the order of the awards: the first is 2802 with star 5, the second 2801
    // with star 3. Pair them by constant name, not by counting up.
    static constexpr int kFirstAward = 2802, kFirstAwardStar = 5;
    static constexpr int kSecondAward = 2801, kSecondAwardStar = 3;
    static constexpr float kAwardScale = 0.85f;
    static constexpr const char* kResetIcon = "p01_common/icon_page_118.png";
    static constexpr const char* kMarkPulse = "p40_pvp/icon_pvp_reward_2.png";
    static constexpr const char* kMarkTurn = "p40_pvp/icon_pvp_reward_1.png";
    // A printf pattern that needs exactly one int: 7 gives "font/number_7.png".
    static constexpr const char* kStageFont = "font/number_%d.png";
    static constexpr const char* kLevelUp = "p10_home/levelup.png";
    static constexpr const char* kStageWord = "font/font_skeletonstage.png";

    CCBPageHomeBitSkeleton();
    static CCBPageHomeBitSkeleton* create() { return engine::make<CCBPageHomeBitSkeleton>(); }
    /// The challenge on its own, out of the fortune hall whose tab it is: the hall opens on another tab.
    static PageBase* gallerySample();

    // --- the formation's hero pool -------------------------------------------------------------
    std::vector<engine::RefPtr<PNHeroDescInfo>> getBattleHeros() override;
    // A fixed answer, whatever state the page is in. The two strings below name the server's
    // service and action for saving the team; none of the handlers declared in this class carries
    // that action's name.
    bool getSaveBattleHeros() override { return false; }
    std::string getSaveBattleTeamAPIMode() override { return "Operator_Skeleton"; }
    std::string getSaveBattleTeamAPIName() override { return "manoeuvering"; }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void enterBtnSelector(engine::Node* sender);
    void resetBtnSelector(engine::Node* sender);
    void helpBtnSelector(engine::Node* sender);
    void viewBtnSelector(engine::Node* sender);
    void detailSelector(engine::Node* sender);
    void skeletonDetailBtnSelector(engine::Node* sender);
    void popupBuybitBtnSelector(engine::Node* sender);
    void noPowerPopup_buyBtnSelector(engine::Node* sender);

    // Handlers are named service, underscore, action. Each takes the result code ahead of the
    // reply, because the fields of a reply mean something only after the code has been checked.
    void Operator_Skeleton_getDetailHandler(int code, JsonView reply);
    void Operator_Skeleton_buyPlayNumberHandler(int code, JsonView reply);
    void Operator_Skeleton_getInfoHandler(int code, JsonView reply);
    void Operator_Skeleton_fightingHandler(int code, JsonView reply);

    void hideUI();
    void showUI();
    // Takes three plain ints, as placeHead does, so the compiler cannot catch a swapped pair. In
    // this order the first award's constants read 31, 5, 2802.
    void addIconPic(int place, int star, int confId);

    // These accessors only read or store the number. Setting one does not touch the label of
    // similar name, so the label's text has to be refreshed separately.
    [[nodiscard]] int getExpNum1() const { return m_expNum1; }
    void setExpNum1(int v) { m_expNum1 = v; }
    [[nodiscard]] int getExpNum2() const { return m_expNum2; }
    void setExpNum2(int v) { m_expNum2 = v; }
    [[nodiscard]] int getGoldNum1() const { return m_goldNum1; }
    void setGoldNum1(int v) { m_goldNum1 = v; }
    [[nodiscard]] int getGoldNum2() const { return m_goldNum2; }
    void setGoldNum2(int v) { m_goldNum2 = v; }
    [[nodiscard]] int getCurrentTime() const { return m_currentTime; }
    void setCurrentTime(int v) { m_currentTime = v; }
    [[nodiscard]] int getMaxTime() const { return m_maxTime; }
    void setMaxTime(int v) { m_maxTime = v; }
    [[nodiscard]] int getMaxNextTime() const { return m_maxNextTime; }
    void setMaxNextTime(int v) { m_maxNextTime = v; }
    [[nodiscard]] int getCurrentCash() const { return m_currentCash; }
    void setCurrentCash(int v) { m_currentCash = v; }
    [[nodiscard]] int getCanBuyTime() const { return m_canBuyTime; }
    void setCanBuyTime(int v) { m_canBuyTime = v; }

    // Either button getter can return null, before the layout is bound or after the button is
    // gone, so test the result before using it.
    [[nodiscard]] CCBUnitButton* getEnterBtn() const { return m_enterBtn.get(); }
    [[nodiscard]] CCBUnitButton* getResetBtn() const { return m_resetBtn.get(); }

private:
    void requestDetail();
    void showCounts(JsonView reply);
    void showEnter(bool canFight);
    void showAwards(JsonView monster);
    void showStage(int order);
    void playStageUp(int order);
    void openResetPopup(const char* textKey);
    void buyReset();
    void refillPool(JsonView reply);
    void openNoPowerBox();
    void addMarks();
    CCBUnitHead* placeHead(int place, int star, int confId);

    // Weak pointers: the page watches these nodes without keeping them alive. Each use has to
    // fetch the pointer and test it for null.
    engine::WeakPtr<CCBUnitButton> m_enterBtn, m_resetBtn, m_helpBtn, m_skeleton, m_awardDetail, m_awardBtn, m_viewBtn;
    engine::WeakPtr<engine::Label> m_heroNum, m_canFightNum, m_bitNum, m_bitMaxNum, m_classNum, m_classNum2;
    engine::WeakPtr<engine::Label> m_expNum1Label, m_expNum2Label, m_goldNum1Label, m_goldNum2Label;
    engine::WeakPtr<engine::Label> m_devilStage, m_rewardNow, m_rewardNext, m_money1, m_money2;
    engine::WeakPtr<engine::Label> m_expLabel, m_coinLabel, m_treaLabel;
    engine::WeakPtr<engine::Sprite> m_skeletonFrame;
    engine::WeakPtr<CCBUnitHead> m_treasureHead;
    // Unlike the widgets above, the popup is held by a strong reference, so it lives at least
    // until this pointer is cleared or replaced, or the page ends.
    engine::RefPtr<CCBPagePopupBuy> m_resetPopup;

    // All the numbers start at 0, so a value not yet set cannot be told from a real zero.
    int m_expNum1 = 0, m_expNum2 = 0, m_goldNum1 = 0, m_goldNum2 = 0;
    int m_currentTime = 0, m_maxTime = 0, m_maxNextTime = 0, m_currentCash = 0, m_canBuyTime = 0;
};

using CCBPageHomeBitSkeletonLoader = PNNodeLoader<CCBPageHomeBitSkeleton>;
