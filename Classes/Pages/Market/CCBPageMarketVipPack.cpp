/*
 * Lists two kinds of packs and sends a touched one down one of two paths. The red package opens a
 * purchase box, is bought from here and has its record updated in place. Other packs store their
 * id in the shared VIP model, fetch their awards into it and open the box popup. The "buyVipPack"
 * event requests the whole list again, which replaces the records the rows point to.
 */
#include "Pages/Market/CCBPageMarketVipPack.h"

#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "Pages/Market/MarketVipItemRenderer.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/NoIngotBox.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kRedPackageId = 0;
constexpr int kBought = 1;
}  // namespace

CCBPageMarketVipPack::CCBPageMarketVipPack() : PageBase(kPageId) {
    setRendererMode(true);
    Event::add(this, &CCBPageMarketVipPack::relink, "buyVipPack");
}

CCBPageMarketVipPack::~CCBPageMarketVipPack() { Event::remove(this); }

void CCBPageMarketVipPack::onCCBLoaded() {
    // On a tall screen the list reaches down to the menu bar and up to the market's tabs.
    fillTallScreen(this, getContentSize().height);
    createList(this, getPageTouchPriority());
    relink();
}

void CCBPageMarketVipPack::relink(engine::Ref*) {
    Server::request("Market_Store", "getCostVipBoxList", {}, this,
                    &CCBPageMarketVipPack::Market_Store_getCostVipBoxListHandler);
}

void CCBPageMarketVipPack::Market_Store_getCostVipBoxListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    JsonView activity = reply["activityBoxList"];
    JsonView vip = reply["vipBoxList"];
    // One of the two lists is enough to go on. With neither, the rows already shown stay, because
    // nothing has been cleared yet.
    if (!activity && !vip) return;
    m_goods.clear();
    auto add = [this](JsonView list, int kind) {
        for (const JsonView& element : list.elements()) {
            VipPackConfig* pack = VipPackConfig::create();
            pack->parseVipPack(element, kind);
            m_goods.emplace_back(pack);
        }
    };
    // Event packs are added first, so they stand above the VIP packs and may share a row with the
    // first of them when their number is odd.
    add(activity, kActivityList);
    add(vip, kVipList);
    addList();
}

void CCBPageMarketVipPack::addList() {
    resetListItems();
    for (std::size_t i = 0; i < m_goods.size(); i += 2) {
        VipPackConfig* right = i + 1 < m_goods.size() ? m_goods[i + 1].get() : nullptr;
        auto* row = MarketVipItemRenderer::create(m_goods[i].get(), right);
        // The tag is the index of the row's left pack, so the third row has tag 4, not 2.
        row->setTag(static_cast<int>(i));
        row->setPage(this);
        row->setSelector(this, &CCBPageMarketVipPack::itemSelector);
        addRenderer(row);
    }
    renderList();
}

int CCBPageMarketVipPack::daysLeft(const VipPackConfig& pack) {
    // While the pack is unbought the current day still counts as one to come. With 30 days and
    // passDay 10 this gives 21, and 20 once it is bought.
    return pack.haveBuy != kBought ? pack.days - pack.passDay + 1 : pack.days - pack.passDay;
}

void CCBPageMarketVipPack::itemSelector(engine::Node* sender) {
    const int index = sender ? sender->getTag() : -1;
    // The tag is used as an index into m_goods, so a missing sender (-1) or an index beyond the
    // present list is dropped.
    if (index < 0 || static_cast<std::size_t>(index) >= m_goods.size()) return;
    VipPackConfig* pack = m_goods[static_cast<std::size_t>(index)].get();
    if (pack->index == kVipList && pack->id == kRedPackageId) {
        auto* popup = dynamic_cast<CCBPagePopupBuy*>(View::popup(kBuyPopup));
        if (!popup) return;
        // Remembered for the popup's buy button, and only once the popup is known to exist. The
        // pointer is weak, so a list reload while the box is open can leave it empty, and
        // popupBtnSelector then buys nothing.
        m_redPackage = pack;
        popup->initPopup(getLang("vip_gift"), getLang("vip_buy_gift"),
                         getLangWithFormat("vip_gift_tip", pack->haveBuyDays, daysLeft(*pack)),
                         static_cast<float>(pack->money), kRedPackagePicture, 1, 1,
                         {this, &CCBPageMarketVipPack::popupBtnSelector}, false);
        popup->setMax(1);
        return;
    }
    // A VIP pack has a level above 0; an event pack any id.
    if (!(pack->index == kVipList && pack->id > kRedPackageId) && pack->index != kActivityList) return;
    // The id is set before the request, and the reply adds the awards to the same model before the
    // popup opens, so the popup finds both there.
    VipPackModel::getInstance()->setVipStage(pack->id);
    Server::request("Market_Store", "getVipBoxInfo", {{"id", Lang::formatInt(pack->id)}}, this,
                    &CCBPageMarketVipPack::Market_Store_getVipBoxInfoHandler);
}

void CCBPageMarketVipPack::Market_Store_getVipBoxInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    VipPackModel::getInstance()->parseVipPack(reply["vipAwardInfo"]["award"]);
    View::popup(kBoxPopup);
}

void CCBPageMarketVipPack::popupBtnSelector(engine::Node*) {
    VipPackConfig* pack = m_redPackage.get();
    // Too few ingots end the purchase here, before any request is sent.
    if (!pack || NoIngotBox::shortOf(static_cast<double>(pack->money))) return;
    Server::request("Market_Store_RedPackage", "buy", {}, this,
                    &CCBPageMarketVipPack::Market_Store_RedPackage_buyHandler);
}

void CCBPageMarketVipPack::Market_Store_RedPackage_buyHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    View::closePopup();
    PNUserData* user = PNUserData::getInstance();
    // Both parts of the change are summed into one call: -100 and 20 would pass -80.
    user->addGold(reply["delta"]["delMcash"].asDouble() + reply["delta"]["addMcash"].asDouble());
    if (VipPackConfig* pack = m_redPackage.get()) {
        // The list is not requested again, so the record is changed by hand. The next box then
        // shows one more day bought and, through daysLeft, one fewer to come.
        pack->haveBuy = kBought;
        ++pack->haveBuyDays;
    }
}
