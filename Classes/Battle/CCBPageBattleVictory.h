#pragma once
/// The victory page (703), the result screen of a won fight or a sweep: the stars drop in with a
/// shake of the background, the experience and cash gains count up and the experience bar fills;
/// every level gained plays fireworks and the level-up panel; the reward icons turn over one by
/// one; a tap returns, after the announcements of the features some levels open.

#include <map>
#include <vector>

#include "Battle/BattleModel.h"
#include "Battle/VictoryBarRun.h"
#include "Data/AwardList.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/Fireworks.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventDispatcher.h"
#include "frame/QxEventListener.h"

class CCBUnitHead;

class CCBPageBattleVictory final : public PageBase,
                                   public QxEventListener,
                                   public QxEventDispatcher,
                                   public CCNode_CCBNode,
                                   public CCBPage_Title,
                                   public engine::LayoutOwner {
public:
    static constexpr int kPageId = 703;
    static constexpr int kStars = 6;
    static constexpr int kEffectAnchorTag = 88;
    static constexpr int kFirstCardTag = 20;
    static constexpr int kCardsPerRow = 5;
    static constexpr float kPageWidth = 480;
    static constexpr int kArenaButton = 400;

    CCBPageBattleVictory();
    static CCBPageBattleVictory* create() { return engine::make<CCBPageBattleVictory>(); }
    /// The page over a record with a level gained and several rewards, shown to its end.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    /// The data is the battle record (`RefPtr<BattleModel>`).
    void prepare(const PageData& data) override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    /// A touch taken away (by a popup, or the gallery's probe) is no tap.
    void ccTouchCancelled(engine::Touch* touch) override;

    /// Where reward `index` of `count` stands, with the divider's top at `lineTop`.
    [[nodiscard]] static engine::Vec2 cardPosition(int index, int count, float lineTop);
    /// The star children that drop for a rating in half-stars, each with its wait in seconds.
    [[nodiscard]] static std::vector<std::pair<int, float>> droppingStars(int star);

    // --- the show, step by step ---------------------------------------------------------------
    void addInfo();
    void runbar(float dt);
    void barBeginAdd();
    void expBeginAdd(engine::Node* = nullptr);
    void cashBeginAdd(engine::Node* = nullptr);
    void screenShock(engine::Node* = nullptr);
    void playSurprise();
    void upLevelAction();
    void heroNum(engine::Node* = nullptr);
    void showArrow(engine::Node* = nullptr);
    void showArrow2(engine::Node* = nullptr);
    void actionNodeSetVisible(engine::Node* node);
    void SetLeftvisible(engine::Node* node);
    void SetRightvisible(engine::Node* node);
    void awardBeginAdd();
    void awardSelector() {}
    [[nodiscard]] engine::Vec2 cardPosition(int index) const;
    /// A face-down head at `point` that turns over after `delay`; not yet added.
    CCBUnitHead* drawCard(float delay, engine::Vec2 point);
    void objectReset(engine::Node* head);
    void displayTip(engine::Node* = nullptr) { showTip(); }
    void showTip(engine::Node* = nullptr);
    void movieCompleteSelector(float dt);
    void viewBack();
    /// The closing announcements; true when none was shown.
    bool colorPopup();
    void setAllChildVisible(bool visible);

    // --- what the show has reached (for the gallery and tests) ----------------------------------
    [[nodiscard]] engine::ProgressTimer* getBar() const { return m_bar.get(); }
    [[nodiscard]] int getLevelUpsShown() const { return m_levelUpsShown; }
    [[nodiscard]] bool isTipShown() const;
    [[nodiscard]] bool isLevelPanelShown() const;
    [[nodiscard]] const AwardList& getRewards() const { return m_rewards; }

private:
    void dockUnderInfoBar();
    void fitBoard();
    using NodeRef = engine::WeakPtr<engine::Node>;
    enum class Side { Left, Right };

    void readRecord(const BattleModel& record);
    void makeBar();
    void rememberLayoutPlaces();
    void dropStars();
    void flyIn(engine::Node* node, Side side, float wait, engine::Callback<engine::Node*> then = {});
    [[nodiscard]] engine::Vec2 layoutPlace(engine::Node* node) const;
    void showLevelUp();
    void showLevelUpEffects();
    /// Fireworks from the first level-up on; a later one keeps their rhythm.
    void startFireworks();
    void closeLevelPanel();
    void setBarPercent(int percent);
    [[nodiscard]] float offLeftX() const;
    [[nodiscard]] float offRightX() const;
    [[nodiscard]] float sweep() const;
    [[nodiscard]] std::vector<engine::Node*> members() const;
    [[nodiscard]] std::vector<engine::Node*> levelPanel() const;
    void showBars();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<engine::Label> m_reputationLabel, m_cornLabel, m_levelLabel;
    engine::WeakPtr<engine::Node> m_experienceLine;
    engine::WeakPtr<engine::Sprite> m_chatLine;
    engine::WeakPtr<engine::Label> m_awardExpLabel, m_awardCashLabel;
    engine::WeakPtr<engine::Sprite> m_awardExpSp, m_awardCashSp, m_lvIcon, m_barBg, m_fightWinLine;
    engine::WeakPtr<engine::Label> m_leadLabel, m_leadOldLabel, m_leadDeltaLabel;
    engine::WeakPtr<engine::Sprite> m_arrow;
    engine::WeakPtr<engine::Label> m_heroNumLabel, m_heroOldnumLabel, m_heroDeltanumLabel;
    engine::WeakPtr<engine::Sprite> m_arrow2;
    engine::WeakPtr<engine::Label> m_powerLabel, m_powerNumLabel, m_tipLabel;
    engine::WeakPtr<engine::ProgressTimer> m_bar;

    int m_star = 0;
    int m_expDelta = 0;
    int m_levelsGained = 0;
    int m_cashDelta = 0;
    int m_leadOld = 0;
    int m_itemOld = 0;
    int m_expOld = 0;
    AwardList m_rewards;
    VictoryBarRun m_barRun;
    int m_levelUpsShown = 0;
    bool m_cardsDealt = false;
    bool m_announced = false;
    std::map<const engine::Node*, engine::Vec2> m_layoutPlaces;
    /// The layout's foot of the board, below which it never reaches.
    float m_boardFloor = 0;
    /// The last level-up's letters, light and burst, replaced by the next level-up's.
    std::vector<NodeRef> m_levelUpEffects;
    engine::WeakPtr<Fireworks> m_fireworks;
};

using CCBPageBattleVictoryLoader = PNNodeLoader<CCBPageBattleVictory>;
