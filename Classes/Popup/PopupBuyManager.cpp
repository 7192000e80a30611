/*
 * Runs each sale in two halves joined by the server's answer. A buy method opens the count box and
 * fills it with texts, a unit price and a confirm handler; that handler reads the count from the
 * box and sends the request, and the completion method applies the reply. The box and the item id
 * are members shared by these steps, so one sale is under way at a time. A failed reply goes to
 * View::error and changes no player data here.
 */
#include "Popup/PopupBuyManager.h"

#include "Conf/PropConfig.h"
#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/NoIngotBox.h"
#include "Popup/PurchasePrice.h"
#include "engine/Log.h"
#include "frame/Counts.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kBundle = "712";
constexpr const char* kModule = "Market_Store";

std::string text(const char* key) { return Lang::getString(kBundle, key); }

/// The shop's price of an item when it has one, else the configured price.
float itemPrice(const PropConfig& prop) {
    // A "money" of 50 beside a price of 80 sells at 50; a "money" of 0 sells at 80.
    const int market = prop.getInt("money");
    return static_cast<float>(market > 0 ? market : prop.price);
}

}  // namespace

PopupBuyManager* PopupBuyManager::getInstance() {
    // Built on the first call and held until the program ends, because boxes and requests keep
    // handlers that point at this object.
    static engine::RefPtr<PopupBuyManager> instance = engine::makeWith<PopupBuyManager>();
    return instance.get();
}

CCBPagePopupBuy* PopupBuyManager::openBuyBox() {
    View::closePopup();
    // The cast gives null when nothing opened or the page is of another class. m_popup then
    // becomes null too, so a confirm handler cannot read an earlier box.
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(PopupManager::getInstance()->open(kBuyPage));
    m_popup = popup;
    return popup;
}

CCBPagePopupBuy* PopupBuyManager::buyPower(bool) {
    CCBPagePopupBuy* popup = openBuyBox();
    if (!popup) return nullptr;
    PNUserData* user = PNUserData::getInstance();
    const int vip = user->getVipLevel();
    // Level 9 still names level 10; from level 10 on the text without a next level is used.
    const std::string limits =
        vip > kTopVipLevelWithNext
            ? Lang::getStringWithFormat(kBundle, "popup_power1", vip, user->getPowerLeftBuyTime())
            : Lang::getStringWithFormat(kBundle, "popup_power", vip, user->getPowerLeftBuyTime(), vip + 1,
                                        user->getPowerNextLevelBuyTime());
    // The stored price covers the whole pack: 30 for 25 units gives 1.2 each, before the discount.
    const float unit =
        PurchasePrice::unitPrice(user->getPowerPerprice(), user->getBuyPowerCount(), user->getDiscounts());
    popup->initPopup(text("name_1"), text("desc_1"), limits, unit, kPowerPicture, user->getBuyPowerCount(),
                     user->getPowerLeftBuyTime(), {this, &PopupBuyManager::buyPowerPopupBtnSelector}, true);
    return popup;
}

CCBPagePopupBuy* PopupBuyManager::buyVigour(bool) {
    CCBPagePopupBuy* popup = openBuyBox();
    if (!popup) return nullptr;
    PNUserData* user = PNUserData::getInstance();
    const int vip = user->getVipLevel();
    const std::string limits = Lang::getStringWithFormat(kBundle, "popup_vigour", vip, user->getVigourLeftBuyTime(),
                                                         vip + 1, user->getVigourNextLevelBuyTime());
    popup->initPopup(text("name_2"), text("desc_2"), limits, user->getVigourPerprice(), kVigourPicture,
                     user->getBuyVigourCount(), user->getVigourLeftBuyTime(),
                     {this, &PopupBuyManager::buyViforPopupBtnSelector}, false);
    return popup;
}

CCBPagePopupBuy* PopupBuyManager::buyProp(int confId, Selector onBought) {
    View::closePopup();
    // Always replaced: an earlier buyer must not hear of this purchase.
    setSelector(std::move(onBought));
    // Kept for buyPopupSelector, which runs only when the player confirms and gets no id of its
    // own.
    m_confId = confId;
    PropConfig* prop = PropConfig::getByTag(confId);
    if (!prop) {
        engine::logMissing(fmt::format("buy box: no prop {}", confId));
        return nullptr;
    }
    CCBPagePopupBuy* popup = openBuyBox();
    if (!popup) return nullptr;
    const float price = itemPrice(*prop);
    popup->setPerprice(price);
    popup->setStep(1);
    popup->initPopup(text("name"), price, prop, {this, &PopupBuyManager::buyPopupSelector});
    return popup;
}

void PopupBuyManager::buyPowerPopupBtnSelector(engine::Node*) {
    // The pointer is weak: if the box is gone by now there is no count to read, and nothing is
    // sent.
    CCBPagePopupBuy* popup = m_popup.get();
    if (!popup) return;
    Server::request(kModule, "buyPower", {{"number", popup->getCount()}}, this, &PopupBuyManager::buyPowerCompleted);
}

void PopupBuyManager::buyViforPopupBtnSelector(engine::Node*) {
    CCBPagePopupBuy* popup = m_popup.get();
    if (!popup) return;
    Server::request(kModule, "buyVigor", {{"number", popup->getCount()}}, this, &PopupBuyManager::buyVigourComplete);
}

void PopupBuyManager::buyPopupSelector(engine::Node*) {
    CCBPagePopupBuy* popup = m_popup.get();
    if (!popup) return;
    // The price is rounded up before the comparison, so 30.2 needs 31 ingots while 30.0005 still
    // needs 30. shortOf opens its own box, which leaves nothing to do here but stop.
    if (NoIngotBox::shortOf(static_cast<double>(PurchasePrice::roundUp(popup->getPrice())))) return;
    Server::request(kModule, "buy", {{"confId", m_confId}, {"number", popup->getCount()}}, this,
                    &PopupBuyManager::buyPropComplete);
}

void PopupBuyManager::buyPowerCompleted(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    JsonView info = reply["userInfo"];
    user->setTotalPower(Counts::moved(user->getTotalPower(), info["power"].asInt()));
    // The reply's mcash is added to the gold held, so it is a change and not a total; the
    // purchases left and the price below replace the old values.
    user->addGold(info["mcash"].asDouble());
    user->setPowerLeftBuyTime(info["powerInfo"]["leftBuyNumber"].asInt());
    user->setPowerPerprice(info["powerInfo"]["buymcash"].asFloat());
    finishPurchase();
}

void PopupBuyManager::buyVigourComplete(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    JsonView info = reply["userInfo"];
    user->addGold(info["mcash"].asDouble());
    user->parseVigourInfo(info["vigorInfo"]);
    finishPurchase();
}

void PopupBuyManager::buyPropComplete(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNBagData::getInstance()->addBagsByJson(reply["change"]);
    PNUserData* user = PNUserData::getInstance();
    user->addGold(reply["userInfo"]["mcash"].asDouble());
    View::prompt(text("buy_success"));
    // The buyer is called after the bag and the gold are updated, so its handler reads the new
    // amounts. The box closes afterwards.
    invokeSelector();
    View::closePopup();
}

void PopupBuyManager::finishPurchase() {
    View::prompt(text("buy_success"));
    View::closePopup();
}
