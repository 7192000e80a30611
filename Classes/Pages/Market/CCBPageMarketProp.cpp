/*
 * Turns the server's goods into item records, pairs them into rows and hands a touched item to the
 * purchase box. The touched item's id and head are remembered in between, because the box calls
 * back without saying what was bought. That callback then reads the bag and redraws the count on
 * the one head.
 */
#include "Pages/Market/CCBPageMarketProp.h"

#include "Data/PNBagData.h"
#include "Pages/Market/MarketPropItemRenderer.h"
#include "Popup/PopupBuyManager.h"
#include "engine/Log.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPageMarketProp::onCCBLoaded() {
    // On a tall screen the list reaches down to the menu bar and up to the market's tabs.
    fillTallScreen(this, getContentSize().height);
    createList(this, getPageTouchPriority());
    Server::request("Market_Store", "getStuffList", {}, this, &CCBPageMarketProp::Market_Store_getStuffListHandler);
}

void CCBPageMarketProp::Market_Store_getStuffListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    m_goods.clear();
    for (const JsonView& goods : reply.elements()) {
        const int id = goods["id"].asInt();
        PropConfig* record = PropConfig::getByTag(id);
        if (!record) {
            engine::logMissing(fmt::format("[CCBPageMarketProp] no item {} in the tables; it is not sold", id));
            continue;
        }
        record->setShopValues(goods["money"].asInt(), goods["discount"].asInt());
        // Unknown ids were skipped above, so m_goods holds no null and addList can use the left
        // item of a row untested.
        m_goods.emplace_back(record);
    }
    addList();
}

void CCBPageMarketProp::addList() {
    resetListItems();
    // Five goods give the rows (0, 1), (2, 3) and (4, null); the renderer must accept a null right
    // half.
    for (std::size_t i = 0; i < m_goods.size(); i += 2) {
        PropConfig* right = i + 1 < m_goods.size() ? m_goods[i + 1].get() : nullptr;
        auto* row = MarketPropItemRenderer::create(m_goods[i].get(), right);
        row->setPage(this);
        row->setSelectorWithIcon({this, &CCBPageMarketProp::itemSelector},
                                 {this, &CCBPageMarketProp::item_iconSelector});
        addRenderer(row);
    }
    renderList();
}

void CCBPageMarketProp::itemSelector(engine::Node* sender) {
    if (!sender || !sender->getParent()) return;
    m_itemTag = sender->getTag();
    m_head = dynamic_cast<CCBUnitHead*>(sender->getParent()->getChildByTag(kHeadTag));
    PopupBuyManager::getInstance()->buyProp(m_itemTag, this, &CCBPageMarketProp::buyPopupSelector);
}

void CCBPageMarketProp::buyPopupSelector(engine::Node*) {
    // The head is held weakly: if its row is gone by the time the box reports, there is nothing to
    // redraw.
    CCBUnitHead* head = m_head.get();
    if (!head) return;
    PNBagInfo* owned = PNBagData::getInstance()->getBagInfoByID(m_itemTag);
    // An item without a bag entry counts as 0 owned.
    head->addCountIcon(owned ? owned->number : 0);
}

void CCBPageMarketProp::item_iconSelector(engine::Node* sender) {
    auto* head = dynamic_cast<CCBUnitHead*>(sender);
    if (head && head->getTag_2() > 0) View::popup(kItemPopup, PageData(head->getTag_2()));
}
