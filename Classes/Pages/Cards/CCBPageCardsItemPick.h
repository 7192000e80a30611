#pragma once
/// The pick list (page 221) of one slot of one team hero: the pieces of the slot's kind that no
/// team hero wears and whose class fits the hero, best first. One row at a time is picked;
/// confirm puts the piece on and goes back at once, and the reply updates the hero store even
/// when this page has gone.

#include "Data/PNEquipData.h"
#include "Data/PNHeroDescInfo.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsItemPick : public PageBase,
                             public CCNode_CCBNode,
                             public CCBPage_Title,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 221;
    static constexpr int kSortOffset = 4;
    static constexpr int kStarSort = 5;
    static constexpr int kDescending = 1;

    CCBPageCardsItemPick();
    static CCBPageCardsItemPick* create() { return engine::make<CCBPageCardsItemPick>(); }
    /// The veteran's second team hero's empty armour slot.
    static PageBase* gallerySample();

    void initWithHeroAndType(PNHeroDescInfo* hero, EquipType type);

    [[nodiscard]] int getPickedId() const { return m_pickedId; }
    [[nodiscard]] EquipType getType() const { return m_type; }
    [[nodiscard]] const EquipList& getListed() const { return m_listed; }

    void sortRadioSelector(engine::Node* sender);
    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    /// The request holds the page, so the reply reaches the hero store after the page has gone.
    void Hero_wearBelongHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void buildList();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    int m_hId = 0;
    EquipType m_type = 1;
    int m_sortKind = kStarSort;
    EquipList m_listed;
    int m_pickedId = 0;
    engine::WeakPtr<CCBListItem> m_pickedRow;
    bool m_listMade = false;
};

using CCBPageCardsItemPickLoader = PNNodeLoader<CCBPageCardsItemPick>;
