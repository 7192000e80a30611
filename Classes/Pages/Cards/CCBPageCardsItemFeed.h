#pragma once
/// The equipment feed pick (page 226): the unworn pieces that may be fed into one piece (any
/// weapon, armour or belt for those, treasures for a treasure), ticked up to six with the
/// experience they give and the coins it costs; confirm hands the picks, in pick order, to the
/// opener through its callback. The sums are always made from the picks themselves.

#include <vector>

#include "Data/PNEquipData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventDispatcher.h"
#include "frame/QxEventListener.h"

class CCBPageCardsItemFeed : public PageBase,
                             public CCBPage_Title,
                             public CCNode_CCBNode,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner,
                             public QxEventDispatcher,
                             public QxEventListener,
                             public CCNode_Selector {
public:
    static constexpr int kPageId = 226;
    static constexpr int kMaxPicks = 6;
    static constexpr int kSortOffset = 4;
    static constexpr int kStarSort = 5;
    static constexpr int kAscending = 2;
    static constexpr int kTreasureType = 4;

    CCBPageCardsItemFeed();
    ~CCBPageCardsItemFeed() override;
    static CCBPageCardsItemFeed* create() { return engine::make<CCBPageCardsItemFeed>(); }
    /// The veteran leader's weapon with one pick.
    static PageBase* gallerySample();

    /// The piece to feed and the picks the opener has so far.
    void initEquipInfo(PNEquipInfo* target, const std::vector<int>& picks);
    [[nodiscard]] const std::vector<int>& getPicks() const { return m_picks; }
    [[nodiscard]] int getExperience() const { return m_experience; }
    [[nodiscard]] int getCost() const { return m_cost; }
    [[nodiscard]] const EquipList& getListed() const { return m_listed; }
    [[nodiscard]] engine::Label* getExpLabel() const { return m_expLabel.get(); }
    [[nodiscard]] engine::Label* getCostLabel() const { return m_costLabel.get(); }
    /// The coins one pick costs to feed into the target.
    [[nodiscard]] int feedPrice(const PNEquipInfo* pick) const;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void sortRadioSelector(engine::Node* sender);
    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);

private:
    void buildList();
    void sumPicks();
    void showSums();
    void applyLocks();
    [[nodiscard]] bool isPicked(int eId) const;

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn, m_sixCardsBtn;
    engine::WeakPtr<engine::Label> m_expLabel, m_costLabel, m_expTitle, m_costTitle, m_vipTip;
    int m_targetId = 0;
    int m_targetType = 0;
    int m_targetStar = 0;
    int m_targetLevel = 0;
    std::vector<int> m_picks;
    EquipList m_listed;
    int m_sortKind = kStarSort;
    int m_experience = 0;
    int m_cost = 0;
    bool m_listMade = false;
    bool m_building = false;
};

using CCBPageCardsItemFeedLoader = PNNodeLoader<CCBPageCardsItemFeed>;
