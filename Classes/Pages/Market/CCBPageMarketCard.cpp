/*
 * Keeps the list of draw kinds in step with the server. Loading and coming back both send the same
 * request; its reply stores countdowns, ten-draw prices and hero pools, then rebuilds the rows and
 * restarts the tick. Choosing a row hides the list, stops the tick and leaves kind and countdown
 * in CallCardsModel for the draw page.
 */
#include "Pages/Market/CCBPageMarketCard.h"

#include "Data/CallCardsModel.h"
#include "Pages/Market/CallHeroItemRenderer.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPageMarketCard::onCCBLoaded() {
    // On a tall screen the list reaches down to the menu bar and up to the market's tabs.
    fillTallScreen(this, getContentSize().height);
    createList(this, getPageTouchPriority());
    requestDetail();
}

void CCBPageMarketCard::requestDetail() {
    Server::request("Market_Lottery", "getDetail", {}, this, &CCBPageMarketCard::Market_Lottery_getDetailHandler);
}

void CCBPageMarketCard::reactivate() { requestDetail(); }

void CCBPageMarketCard::Market_Lottery_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) {
        // The rows were hidden when a kind was chosen: they come back as they were.
        showRows(true);
        initSchedule();
        return View::error(code);
    }
    JsonView info = reply["lotteryInfo"];
    // The permanent kinds have rows even if the reply omits them. A later kind raises the count to
    // its own number, so a reply with kind 5 gives five rows.
    m_rowCount = kPermanentKinds;
    for (int kind = 1; kind <= kKinds; ++kind) {
        JsonView entry = info[std::to_string(kind)];
        if (!entry.exists()) continue;
        m_times[kind - 1] = entry["leftTime"].asInt();
        if (kind > kPermanentKinds) m_rowCount = std::max(m_rowCount, kind);
        if (entry["tenMoney"].exists()) CallCardsModel::getInstance()->setTenPrice(kind, entry["tenMoney"].asInt());
    }
    CallCardsModel* model = CallCardsModel::getInstance();
    model->parseFristConfigId(info["1"]["list"]);
    model->parseSecondConfigId(info["2"]["list"]);
    model->parseThirdConfigId(info["3"]["list"]);
    if (info["4"].exists()) model->parseForthConfigId(info["4"]["list"]);
    addList();
}

void CCBPageMarketCard::addList() {
    // The tick stops while rows are replaced; initSchedule() starts it again once the new ones are
    // rendered.
    unschedule(&CCBPageMarketCard::updata);
    resetListItems();
    for (int kind = 1; kind <= m_rowCount; ++kind) {
        auto* row = CallHeroItemRenderer::create(kind, m_times[kind - 1]);
        row->setPage(this);
        row->setSelector(this, &CCBPageMarketCard::itemSelector);
        addRenderer(row);
    }
    renderList();
    initSchedule();
}

void CCBPageMarketCard::initSchedule(engine::Ref*) {
    // Removing the old schedule first makes repeated calls harmless: one tick per second remains.
    unschedule(&CCBPageMarketCard::updata);
    schedule(&CCBPageMarketCard::updata, kTickSeconds);
}

void CCBPageMarketCard::updata(float) {
    // A running countdown shows each new value down to 0:0:0; "free" comes one tick after that.
    for (int kind = 1; kind <= kPermanentKinds; ++kind) {
        const bool counting = m_times[kind - 1] > 0;
        // The time runs on even when the row has no renderer to show it.
        if (counting) --m_times[kind - 1];
        CCBListItem* row = getItemByTag(kind);
        auto* renderer = row ? dynamic_cast<CallHeroItemRenderer*>(row->getRenderer()) : nullptr;
        if (!renderer) continue;
        renderer->setTime(m_times[kind - 1]);
        renderer->showFreeTime(counting);
    }
}

void CCBPageMarketCard::showRows(bool visible) {
    for (const auto& row : getItems()) row->setVisible(visible);
}

void CCBPageMarketCard::itemSelector(engine::Node* sender) {
    const int kind = sender ? sender->getTag() : 0;
    if (kind < 1) return;
    // The rows stay hidden until a reply rebuilds them or a failed one shows them again.
    showRows(false);
    unschedule(&CCBPageMarketCard::updata);
    if (kind > CallCardsModel::kKinds) {
        View::toPage(kHorsePage);
        return;
    }
    // Kind and countdown must be stored before the page change, as the draw page reads them while
    // loading.
    CallCardsModel::getInstance()->settype(kind);
    CallCardsModel::getInstance()->setLeftTime(m_times[kind - 1]);
    View::toPage(kDrawPage);
}
