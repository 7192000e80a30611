#pragma once
/// The equipment list (page 222): every weapon, armour or belt of the player (a tab per kind),
/// pieces worn by a team hero first and marked, sorted by quality or level, each with an upgrade
/// button; the way to the sale of the shown kind and back. It follows the equipment store's
/// changes while it exists. The treasure list (223) is the same page with one kind.

#include "Data/PNEquipData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitRadioGroup.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class QxEvent;

class CCBPageCardsItemEquip : public QxEventListener,
                              public PageBase,
                              public CCNode_CCBNode,
                              public CCBPage_ScrollList,
                              public engine::LayoutOwner {
public:
    static constexpr int kPageId = 222;
    static constexpr int kUpgradePage = 225;
    static constexpr int kSalePage = 227;
    static constexpr int kSortOffset = 4;
    static constexpr int kStarSort = 5;
    static constexpr int kDescending = 1;
    /// The file and root name the upgrade page is read from when a list opens it.
    static constexpr const char* kUpgradeFile = "ccb/page_hero_upgrade";
    static constexpr const char* kUpgradeRoot = "HeroUpgradePage";

    CCBPageCardsItemEquip() : CCBPageCardsItemEquip(kPageId) {}
    ~CCBPageCardsItemEquip() override;
    static CCBPageCardsItemEquip* create() { return engine::make<CCBPageCardsItemEquip>(); }

    [[nodiscard]] EquipType getType() const { return m_type; }
    [[nodiscard]] int getSortKind() const { return m_sortKind; }
    [[nodiscard]] const EquipList& getListed() const { return m_listed; }

    void tabSelector(engine::Node* sender);
    void sortRadioSelector(engine::Node* sender);
    void sellBtnSelector(engine::Node* sender);
    void closeBtnSelector(engine::Node* sender);
    void upgradeSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void equipListChanged(QxEvent* event);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

protected:
    CCBPageCardsItemEquip(int pageId);
    /// The tabs of the page; the treasure list keeps one.
    virtual void configTabs();
    void buildList();

    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
    engine::WeakPtr<CCBUnitButton> m_sellBtn, m_closeBtn;
    EquipType m_type = 1;
    int m_sortKind = kStarSort;
    int m_tab = 1;
    EquipList m_listed;
};

using CCBPageCardsItemEquipLoader = PNNodeLoader<CCBPageCardsItemEquip>;
