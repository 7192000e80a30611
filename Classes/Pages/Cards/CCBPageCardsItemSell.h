#pragma once
/// The equipment sale (page 227): the unworn pieces of one kind, ticked one by one with the sum
/// of their sale values shown, and one request that sells them all for coins. Treasures are
/// listed best first, other kinds lowest first. Picks are piece ids in pick order.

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
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsItemSell : public PageBase,
                             public CCNode_CCBNode,
                             public CCBPage_Title,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 227;
    static constexpr int kSortOffset = 4;
    static constexpr int kStarSort = 5;
    static constexpr int kTreasureType = 4;

    CCBPageCardsItemSell();
    static CCBPageCardsItemSell* create() { return engine::make<CCBPageCardsItemSell>(); }
    /// The veteran's armour for sale, one ticked.
    static PageBase* gallerySample();

    void initWithType(int type);
    /// What one piece fetches: by its configuration's star and its own level.
    [[nodiscard]] static int saleValue(const PNEquipInfo* piece);

    [[nodiscard]] const std::vector<int>& getPicks() const { return m_picks; }
    [[nodiscard]] int getTotal() const { return m_total; }
    [[nodiscard]] int getType() const { return m_type; }
    [[nodiscard]] const EquipList& getListed() const { return m_listed; }
    [[nodiscard]] engine::Label* getTipLabel() const { return m_tipLabel.get(); }

    void reactivate() override;
    void sortRadioSelector(engine::Node* sender);
    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void Equipment_sellHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void buildList();
    void showTotal();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn, m_sellCardsbtn;
    engine::WeakPtr<engine::Label> m_tipLabel;
    int m_type = 1;
    int m_sortKind = kStarSort;
    EquipList m_listed;
    std::vector<int> m_picks;
    int m_total = 0;
    bool m_listMade = false;
    bool m_building = false;
    bool m_sending = false;
};

using CCBPageCardsItemSellLoader = PNNodeLoader<CCBPageCardsItemSell>;
