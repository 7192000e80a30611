#pragma once
/// The hero upgrade page (211): the player picks up to six reserve heroes on the feed pick page,
/// sees the previewed cost, experience and gains, and feeds them into the hero; the furnace
/// ceremony then counts the hero's figures up to their new values. The hero and the picks are
/// held by id and looked up in the store, so a record the store replaces is never used.

#include <array>
#include <vector>

#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitUpgradeGroup.h"
#include "Units/FurnaceShow.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class CCBCardUpgradePage : public PageBase,
                           public CCNode_CCBNode,
                           public engine::LayoutOwner,
                           public CCBPage_Title,
                           public QxEventListener {
public:
    static constexpr int kPageId = 211;
    static constexpr int kFeedPage = 216;
    static constexpr int kCampaignMap = 300;
    static constexpr int kRecruitPage = 511;
    static constexpr int kMaxPicks = 6;
    // Page children.
    static constexpr int kFirstValueRow = 11;
    static constexpr int kValueRows = 4;
    static constexpr int kConfirmTag = 20;
    static constexpr int kPickTag = 21;
    static constexpr int kPreviewTag = 100;
    // Group children.
    static constexpr int kLevelGainTag = 101;
    /// Child of the group's information block.
    static constexpr int kPreviewBarTag = 102;
    static constexpr int kSameHeroStar = 2;
    static constexpr float kFinishDelay = 0.6f;
    static constexpr const char* kPreviewBar = "p20_cards/bar_card_exp_preview.png";
    static constexpr const char* kDoubleExp = "p01_common/doubleexp.png";
    static constexpr const char* kSound = "sound/congratulation_01.mp3";

    /// The figures the count-up runs over: life, attack, defence, fight power.
    struct Figures {
        std::array<int, 4> values{};
        int level = 0;
        int exp = 0;
        int maxExp = 0;
    };

    CCBCardUpgradePage();
    ~CCBCardUpgradePage() override;
    static CCBCardUpgradePage* create() { return engine::make<CCBCardUpgradePage>(); }
    /// For the gallery: the page over the veteran's leader, with two picks previewed.
    static PageBase* gallerySample();

    void initWithHero(PNHeroDescInfo* hero);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onExit() override;

    void pickBtnSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    /// The feed pick page confirmed: it is the sender.
    void feedHandler(engine::Node* sender);
    void sameHeroSelector(engine::Node* sender);
    void sceneCoverSelector(engine::Node* sender);

    void Hero_inheritBeforeHandler(int code, JsonView reply);
    void Hero_inheritHandler(int code, JsonView reply);

    // --- what tests read ------------------------------------------------------------------------
    [[nodiscard]] PNHeroDescInfo* getHero() const;
    [[nodiscard]] const std::vector<int>& getPicks() const { return m_picks; }
    [[nodiscard]] const std::vector<int>& getShownPicks() const { return m_shownPicks; }
    [[nodiscard]] int getCost() const { return m_cost; }
    [[nodiscard]] int getLevelGain() const { return m_levelGain; }
    [[nodiscard]] bool isCounting() const { return m_counting; }
    [[nodiscard]] int getCountedLevels() const { return m_countedLevels; }
    [[nodiscard]] const Figures& getShownFigures() const { return m_shown; }
    [[nodiscard]] FurnaceShow* getShow() const { return m_show.get(); }
    [[nodiscard]] CCBUnitUpgradeGroup* getGroup() const { return m_group.get(); }
    [[nodiscard]] engine::Label* getCostLabel() const { return m_costLabel.get(); }
    [[nodiscard]] engine::Label* getExpLabel() const { return m_expLabel.get(); }

    /// The count-up's step toward a figure, and toward experience.
    [[nodiscard]] static int step(int from, int to);
    [[nodiscard]] static int step2(int from, int to);

private:
    void resetLabels();
    void sendPreview();
    void showPreview(PNHeroDescInfo* preview, int exp);
    void showLevelGain(int gain);
    void showPreviewBar(PNHeroDescInfo* preview, int gain);
    void showPicksInGroup();
    [[nodiscard]] std::vector<PNHeroDescInfo*> pickedHeroes() const;
    [[nodiscard]] std::string joinedPicks() const;
    [[nodiscard]] bool pickSharesConfig() const;
    void takeOldFigures(const PNHeroDescInfo* hero);
    void releaseLock();

    void startShow(PNHeroDescInfo* before, const std::vector<PNHeroDescInfo*>& eaten);
    void cardReturned();
    void cardBack();
    void playSound(float);
    void buildCountUp();
    void countUp(float);
    [[nodiscard]] bool countExperience();
    void finishStep(float);
    void endShow();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitUpgradeGroup> m_group;
    engine::WeakPtr<engine::Label> m_costLabel;
    engine::WeakPtr<engine::Label> m_expLabel;
    engine::WeakPtr<CCBUnitButton> m_pickCardBtn;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    std::array<engine::WeakPtr<CCBUnitHeroValue>, kValueRows> m_rows;

    int m_hId = 0;
    std::vector<int> m_picks;
    /// The picks the group shows and the preview was made for; confirm sends these.
    std::vector<int> m_shownPicks;
    std::vector<int> m_sentPicks;
    int m_cost = 0;
    int m_levelGain = 0;
    bool m_doubleExp = false;
    bool m_sameHeroArmed = true;
    bool m_holdsLock = false;

    // The ceremony.
    engine::RefPtr<FurnaceShow> m_show;
    Figures m_old;
    Figures m_new;
    Figures m_shown;
    int m_levelsToCount = 0;
    int m_countedLevels = 0;
    int m_counter = 0;
    bool m_counting = false;
};

using CCBCardUpgradePageLoader = PNNodeLoader<CCBCardUpgradePage>;
