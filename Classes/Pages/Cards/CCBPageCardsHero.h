/*
 * Declares a page that reacts to three kinds of input: the team strip through the
 * TeamPanelDelegate overrides, store events through changeValue, and button taps through the
 * selector methods. They share m_hId, which getHero turns into the stored hero. The private
 * refresh methods take that hero by reference, so a caller has to rule out null before calling
 * them. The layout's nodes are held through weak pointers and need a test before each use.
 */
#pragma once
/// The hero hub (page 210): the team hero selected in the team strip with its figures, skills,
/// fates and story, and the doors to every hero growth page. The hero is kept by id and looked
/// up in the store each time; with no hero (none selected, or gone from the store) the buttons
/// and the store's events do nothing.

#include "Data/PNHeroDescInfo.h"
#include "Panels/TeamPanelDelegate.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitScrollLabel.h"
#include "Units/SkillHeadSet.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

// A forward declaration is enough here because the header names QxEvent only through a pointer.
class QxEvent;

class CCBPageCardsHero : public PageBase,
                         public QxEventListener,
                         public CCNode_CCBNode,
                         public TeamPanelDelegate,
                         public engine::LayoutOwner {
public:
    static constexpr int kPageId = 210;
    /// The guide points at these children.
    static constexpr int kUpgradeBtnTag = 10;
    static constexpr int kNirvanaBtnTag = 12;
    static constexpr int kUpgradePage = 211;
    static constexpr int kCulturePage = 212;
    static constexpr int kPickPage = 214;
    static constexpr int kListPage = 218;
    static constexpr int kNirvanaPage = 219;
    // The same number as CCBPageCardsHeroChangeSkill::kPageId. The two are declared separately, so
    // they must change together.
    static constexpr int kChangeSkillPage = 204;
    static constexpr int kFatesPopup = 715;
    // The fate row range runs from 11 to 16; with both ends counted that is 6 rows.
    static constexpr int kFirstFateRow = 11;
    static constexpr int kLastFateRow = 16;
    static constexpr int kPowerChildA = 1;
    static constexpr int kPowerChildB = 2;
    static constexpr int kStageMarkTag = 100;
    static constexpr int kGreyPanelTag = 40001;
    static constexpr int kGreyIconOffset = 50000;
    static constexpr int kStoryLineUnits = 9;
    static constexpr const char* kChangeSkillIcon = "p10_home/icon_changeSkill.png";
    static constexpr const char* kGreyPanel = "p01_common/bg_panel_1.png";

    CCBPageCardsHero();
    ~CCBPageCardsHero() override;
    static CCBPageCardsHero* create() { return engine::make<CCBPageCardsHero>(); }

    void changeWithTypeAndHero(int hId);
    void changeValue(QxEvent* event);
    /// The current hero of the store, or null.
    [[nodiscard]] PNHeroDescInfo* getHero() const;
    [[nodiscard]] int getPosition() const { return m_position; }
    [[nodiscard]] bool getViewFlag() const { return m_powerView; }

    void onTeamPanelShown() override;
    // The argument is a pointer, but the page has only the id field m_hId to keep the choice in,
    // so a hero that later leaves the store is not held on to here.
    void onTeamPanelSelectedHero(PNHeroDescInfo* hero) override;

    // The selectors share one signature, a single sender node, which is the form that button
    // configuration and message boxes accept as a callback.
    void upgradeBtnSelector(engine::Node* sender);
    void cultureBtnSelector(engine::Node* sender);
    void pickBtnSelector(engine::Node* sender);
    void listBtnSelector(engine::Node* sender);
    void nirvanaBtnSelector(engine::Node* sender);
    void maxLevelSelector(engine::Node* sender);
    void changeSkillBtnSelector(engine::Node* sender);
    void yuanDetailBtnSelector(engine::Node* sender);
    void skillToggleSelector(engine::Node* sender);
    void fateViewSelector(engine::Node* sender);
    void fateBackSelector(engine::Node* sender);
    /// The nirvana page's return: the hero is shown again.
    void nirvanaReturned(engine::Node* sender);
    // Has the shape Server::request calls back with: a result code, to be checked first, and the
    // reply.
    void Hero_getRefiningCountHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    // These helpers take a reference and so cannot express "no hero"; the null result of getHero
    // must be handled before the call.
    void refreshValues(const PNHeroDescInfo& hero);
    void refreshNirvanaAndChangeSkill(const PNHeroDescInfo& hero);
    void refreshFates(const PNHeroDescInfo& hero);
    void showSkill(const PNHeroDescInfo& hero);
    void showFateButton();
    // Forwards to SkillHeadSet so that the page and the skill heads follow a single rule for when
    // the third skill counts as open.
    [[nodiscard]] static bool thirdSkillOpen(const PNHeroDescInfo& hero) { return SkillHeadSet::thirdSkillOpen(hero); }

    // Zero stands for no hero, the same convention the skill change and training pages use for
    // their own m_hId.
    int m_hId = 0;
    int m_position = 0;
    bool m_powerView = true;
    bool m_requesting = false;
    // Weak, because the node tree owns these nodes; a pointer may be empty and must be tested.
    engine::WeakPtr<CCBUnitButton> m_upgradeBtn, m_cultureBtn, m_listBtn, m_pickBtn, m_nirvana, m_changeSkillBtn,
        m_soaring, m_yuanDetailBtn, m_yuanback, m_skillDetailBtn, m_backToPowInfo;
    SkillHeadSet m_skills;
    engine::WeakPtr<CCBUnitHeroValue> m_fightPower, m_hp, m_attack, m_defense, m_leader, m_price, m_skill,
        m_recommendTitle, m_yuanTitle;
    engine::WeakPtr<CCBUnitHeroInfo> m_heroInfo;
    engine::WeakPtr<engine::Node> m_powInfo, m_recommendInfo, m_skilInfo;
    engine::WeakPtr<CCBUnitScrollLabel> m_scrollLabel;
    engine::WeakPtr<engine::Label> m_detailsLabel, m_textLabel, m_tipLabel;
};

using CCBPageCardsHeroLoader = PNNodeLoader<CCBPageCardsHero>;
