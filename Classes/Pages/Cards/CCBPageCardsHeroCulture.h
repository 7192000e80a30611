#pragma once
/// The culture tab (page 212): trains one hero's attributes. A general training costs five pills
/// and coins or ingots; the server rolls new values that the page shows beside the old ones
/// until the player accepts or discards them. From VIP 7 three buttons train one attribute for
/// ingots, once the hero's potential allows it.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class PNHeroDescInfo;

class CCBPageCardsHeroCulture : public PageBase,
                                public CCNode_CCBNode,
                                public CCBNode_RadioGroup,
                                public engine::LayoutOwner {
public:
    static constexpr int kPageId = 212;
    static constexpr int kPillItem = 1701;
    static constexpr int kPillsNeeded = 5;
    static constexpr int kCoinPrice = 10000;
    static constexpr int kIngotPrice = 10;
    static constexpr int kAddButtonsVip = 7;
    /// Potential above this allows the single-attribute training.
    static constexpr int kPotentialFloor = 49;
    // Radio tags: the coin mode is chosen when the page opens.
    static constexpr int kIngotMode = 1;
    static constexpr int kCoinMode = 2;
    static constexpr int kPillHeadTag = 3;
    // Arrows laid beside the rolled values.
    static constexpr int kDefenseArrow = 11;
    static constexpr int kAttackArrow = 12;
    static constexpr int kLifeArrow = 13;
    static constexpr int kPowerArrow = 14;
    // Single-attribute kinds as the server numbers them.
    static constexpr int kTrainAttack = 1;
    static constexpr int kTrainDefence = 2;
    static constexpr int kTrainLife = 3;
    static constexpr int kUpgradePage = 211;
    static constexpr int kPillPage = 430;
    static constexpr int kCoinPage = 112;
    static constexpr int kFlashZ = 3;

    CCBPageCardsHeroCulture();
    static CCBPageCardsHeroCulture* create() { return engine::make<CCBPageCardsHeroCulture>(); }
    /// The page on its own with the first team hero, as the gallery shows it.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void initWithHeroInfo(PNHeroDescInfo* hero);
    /// The hero of the store, or null when the page has none or the store no longer holds it.
    [[nodiscard]] PNHeroDescInfo* getHero() const;
    [[nodiscard]] bool isRollShown() const { return m_rollShown; }

    void cultureBtnSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void discardBtnSelector(engine::Node* sender);
    void lifeBtnSelector(engine::Node* sender);
    void attackBtnSelector(engine::Node* sender);
    void defenceBtnSelector(engine::Node* sender);
    void aloneTrainSelector(engine::Node* sender);
    void upgradeOfferSelector(engine::Node* sender);

    void Hero_getAaloneTrainInfoHandler(int code, JsonView reply);
    void Hero_trainBeforeHandler(int code, JsonView reply);
    void Hero_trainHandler(int code, JsonView reply);
    void Hero_aloneTrainHandler(int code, JsonView reply);

private:
    void configButtons();
    void configTexts();
    void refreshPills();
    void refreshValues();
    void showRoll(JsonView change);
    void showDifference(CCBUnitHeroValue* value, int difference, int arrowTag);
    void removeArrows();
    /// Back to idle: the culture button, no roll, the add buttons for VIP 7 and above.
    void enterIdle();
    void showAddButtons(bool shown);
    void aloneTraining(int type);
    void flashHero();

    engine::WeakPtr<CCBUnitHeroInfo> m_info;
    engine::WeakPtr<CCBUnitHeroValue> m_potentialTitle;
    engine::WeakPtr<CCBUnitHeroValue> m_oldTitle, m_newTitle;
    engine::WeakPtr<CCBUnitHeroValue> m_oldLife, m_oldAttack, m_oldDefense, m_oldPower;
    engine::WeakPtr<CCBUnitHeroValue> m_newLife, m_newAttack, m_newDefense, m_newPower;
    engine::WeakPtr<engine::Label> m_tipLabel, m_nameLabel1, m_nameLabel2, m_descCulture;
    engine::WeakPtr<engine::Label> m_goldCount, m_cashCount, m_goldName, m_cashName, m_needCount;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn, m_cultureBtn, m_discardBtn;
    engine::WeakPtr<CCBUnitButton> m_lifeBtn, m_attackBtn, m_defenceBtn;

    int m_hId = 0;
    bool m_rollShown = false;
    /// A request of this page is on its way; a second tap sends nothing.
    bool m_busy = false;
    bool m_aloneInfoArrived = false;
    int m_alonePrice = 0;
    int m_potential = 0;
    int m_swapNumber = 0;
    int m_aloneType = kTrainAttack;
};

using CCBPageCardsHeroCultureLoader = PNNodeLoader<CCBPageCardsHeroCulture>;
