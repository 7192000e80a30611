#pragma once
/// The item shop (520, the market's second tab): items for ingots, two a row. Touching one opens
/// the count purchase box; once bought, the item's owned count on its row follows the bag.

#include <vector>

#include "Conf/PropConfig.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitHead.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageMarketProp : public PageBase,
                          public CCNode_CCBNode,
                          public CCBPage_ScrollList,
                          public engine::LayoutOwner {
public:
    static constexpr int kPageId = 520;
    static constexpr int kItemPopup = 717;
    static constexpr int kHeadTag = 2;

    CCBPageMarketProp() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPageMarketProp* create() { return engine::make<CCBPageMarketProp>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;

    void Market_Store_getStuffListHandler(int code, JsonView reply);
    void itemSelector(engine::Node* sender);
    void buyPopupSelector(engine::Node* sender);
    void item_iconSelector(engine::Node* sender);

    [[nodiscard]] const std::vector<engine::RefPtr<PropConfig>>& getGoods() const { return m_goods; }

private:
    void addList();

    std::vector<engine::RefPtr<PropConfig>> m_goods;
    int m_itemTag = 0;
    engine::WeakPtr<CCBUnitHead> m_head;
};

using CCBPageMarketPropLoader = PNNodeLoader<CCBPageMarketProp>;
