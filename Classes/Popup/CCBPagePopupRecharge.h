#pragma once
/// The top-up offers popup (728): the platform's pay items, one ready-made row each (at most
/// five), with price, unit, gold and a pay button that starts the platform's payment. The
/// payment confirmer listens from the popup's making on, as it does for the top-up page.

#include <vector>

#include "List/CCBListItem.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupRecharge : public PopupBase,
                             public CCNode_CCBNode,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 728;
    static constexpr int kRows = 5;
    static constexpr int kFrameTag = 1;
    static constexpr int kPriceTag = 2;
    static constexpr int kUnitTag = 3;
    static constexpr int kAmountTag = 4;
    static constexpr int kButtonTag = 5;

    CCBPagePopupRecharge();
    static CCBPagePopupRecharge* create() { return engine::make<CCBPagePopupRecharge>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;
    void itemSelector(engine::Node* sender);

    [[nodiscard]] int getShownRows() const { return static_cast<int>(m_shown.size()); }

private:
    std::vector<engine::RefPtr<engine::Node>> m_shown;
};

using CCBPagePopupRechargeLoader = PNNodeLoader<CCBPagePopupRecharge>;
