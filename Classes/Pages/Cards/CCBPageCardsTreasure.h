#pragma once
/// The treasure lattices (page 230) of the hero selected in the team strip: up to four lattices,
/// each empty, holding a treasure or locked. The player opens the next locked lattice for
/// ingots, puts a treasure into a lattice or replaces the one in it, and goes on to the treasure
/// upgrade, list, compound and removal pages. The hero is kept by id and looked up in the store.

#include "Data/PNHeroDescInfo.h"
#include "Panels/TeamPanelDelegate.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHeroInfo.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBUnitHead;

class CCBPageCardsTreasure : public PageBase,
                             public CCNode_CCBNode,
                             public TeamPanelDelegate,
                             public CCBNode_RadioGroup,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 230;
    static constexpr int kLatticeCount = 4;
    static constexpr int kLockTagOffset = 20;
    static constexpr int kDecorationTag = 100;
    static constexpr int kDescFrameTag = 101;
    static constexpr int kDescLineUnits = 14;
    static constexpr int kReplacePage = 231;
    static constexpr int kListPage = 234;
    static constexpr int kCompoundPage = 235;
    static constexpr int kHeroPickPage = 236;
    static constexpr int kUpgradePage = 237;
    static constexpr int kTopUpPage = 540;
    static constexpr int kOpenPopup = 747;
    static constexpr int kTopStar = 5;
    static constexpr const char* kStickSheet = "particle/stick.plist";
    static constexpr const char* kLockPicture = "p30_pve/icon_battle_lock.png";

    CCBPageCardsTreasure();
    ~CCBPageCardsTreasure() override;
    static CCBPageCardsTreasure* create() { return engine::make<CCBPageCardsTreasure>(); }
    /// The lattices of the first team hero.
    static PageBase* gallerySample();

    void onTeamPanelShown() override;
    void onTeamPanelSelectedHero(PNHeroDescInfo* hero) override;
    /// Shows the hero of this id (despite the name, a hero id).
    void initWithConfID(int hId);
    /// The hero on show, or null.
    [[nodiscard]] PNHeroDescInfo* getHero() const;
    [[nodiscard]] int getSelectedIndex() const { return m_selected; }
    [[nodiscard]] int getOpeningLattice() const { return m_opening; }
    [[nodiscard]] int getOpeningItem() const { return m_openingItem; }
    [[nodiscard]] CCBUnitHead* lattice(int n) const;
    /// How many lattices a hero of this configuration star shows.
    [[nodiscard]] static int shownLattices(int heroStar);

    /// A tap on lattice n (1 to 4).
    void itemSelector(engine::Node* node) override;
    void upgradeBtnSelector(engine::Node* sender);
    void changeBtnSelector(engine::Node* sender);
    void compoundBtnSelector(engine::Node* sender);
    void treasureBtnSelector(engine::Node* sender);
    void removeBtnSelector(engine::Node* sender);
    /// The slot opening popup's buy button, with ingots enough or not.
    void openLatticeSelector(engine::Node* sender);
    void noIngotSelector(engine::Node* sender);
    void replaceConfirmSelector(engine::Node* sender);
    /// The replace page hands back its choice.
    void replaceChosen(engine::Node* sender);
    void celebrationSelector(engine::Node* sender);
    void Hero_openTreasureBoxHandler(int code, JsonView reply);
    void Hero_wearTreasureHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void changeInfo();
    void placeLattices(int heroStar);
    void drawLattice(int n, const PNHeroDescInfo& hero);
    void refreshTreasureInfo(int index, bool tapped);
    void offerLattice(int n);
    void showCelebration();
    void selectIndex(int index);
    /// The treasure in lattice index (0-based) of the hero; 0 for none.
    [[nodiscard]] int treasureIdAt(int index) const;
    [[nodiscard]] int openedCount() const;

    int m_hId = 0;
    int m_selected = -1;
    int m_opening = 0;
    int m_openingItem = 0;
    int m_chosenTreasure = 0;
    bool m_sending = false;
    engine::WeakPtr<CCBUnitButton> m_upgradeBtn, m_changeBtn, m_compoundBtn, m_treasureBtn, m_removeBtn;
    engine::WeakPtr<CCBUnitHeroInfo> m_info;
    engine::WeakPtr<engine::Label> m_descLabel;
};

using CCBPageCardsTreasureLoader = PNNodeLoader<CCBPageCardsTreasure>;
