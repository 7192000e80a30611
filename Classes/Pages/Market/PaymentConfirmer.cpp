#include "Pages/Market/PaymentConfirmer.h"

#include "Data/PNUserData.h"
#include "Data/RechargeModel.h"
#include "Popup/CCBPagePopupTip.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"
#include "platform/GamePlatform.h"

namespace {
constexpr const char* kBoxBundle = "711";
}  // namespace

PaymentConfirmer* PaymentConfirmer::getInstance() {
    static auto* instance = new PaymentConfirmer;
    return instance;
}

PaymentConfirmer::PaymentConfirmer() { Event::add(this, &PaymentConfirmer::checkMoneyHandler, "checkMoney"); }

std::pair<int, int> PaymentConfirmer::boxNumbers(int money, int gold, bool firstPayMade) {
    const int bought = money * kGoldPerMoney;
    return {bought, firstPayMade ? gold - bought : gold};
}

void PaymentConfirmer::checkMoneyHandler(engine::Ref*) {
    // A second report while one check waits is the same check: one request goes out.
    if (m_waiting) return;
    m_waiting = true;
    m_payer = PNUserData::getInstance()->getClientid();
    View::waiting();
    engine::Scheduler::get().schedule(engine::Callback<float>(this, &PaymentConfirmer::refrehMoney), kConfirmDelay, 0,
                                      kConfirmDelay);
}

void PaymentConfirmer::refrehMoney(float) {
    engine::Scheduler::get().unschedule(engine::Callback<float>(this, &PaymentConfirmer::refrehMoney));
    m_waiting = false;
    if (PNUserData::getInstance()->getClientid() != m_payer) return View::waitingEnd();
    checkPayment();
}

void PaymentConfirmer::checkPayment() {
    Server::request("User_Self", "getMcash", {}, this, &PaymentConfirmer::User_Self_getMcashHandler);
}

void PaymentConfirmer::User_Self_getMcashHandler(int code, JsonView reply) {
    // The request queue ends its spinner; the one raised for the wait goes with it in any case.
    View::waitingEnd();
    GamePlatform* platform = GamePlatform::getInstance();
    if (!Server::succeeded(code)) return platform->onPayFailure(code);
    PNUserData* user = PNUserData::getInstance();
    const double oldGold = user->getgold();
    RechargeModel::getInstance()->setData(reply.value());
    const double newGold = reply["mcash"].asDouble();
    const int index = platform->getPayIndex();
    // The remembered pay item is this payment's, so it is used once: a later check names none.
    platform->setPayIndex(GamePlatform::kNoPayIndex);
    if (index >= 0 && index < kMonthlyCards) return rechargeSelector(nullptr);
    user->setHasFristPay(reply["firstPay"].asInt());
    if (newGold <= oldGold) {
        // Not credited yet: the refresh button asks again later.
        if (index >= 0) platform->onPayFailure(0);
        return;
    }
    if (index < 0) return rechargeSelector(nullptr);
    announce(index);
}

void PaymentConfirmer::announce(int index) {
    const std::vector<PayItem> items = GamePlatform::getInstance()->getPayItems();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return rechargeSelector(nullptr);
    const PayItem& item = items[static_cast<std::size_t>(index)];
    const auto [bought, bonus] = boxNumbers(item.money, item.gold, PNUserData::getInstance()->getFirstPay());
    CCBPagePopupTip* box = MessageBox::open();
    if (!box) return rechargeSelector(nullptr);
    m_box = box;
    box->addText(Lang::getString(kBoxBundle, "getmoney_title"),
                 Lang::getStringWithFormat(kBoxBundle, "getmoney", bought, bonus));
    box->addFunctionBtnWithKey("alert_Treasure_btn_1", this, &PaymentConfirmer::rechargeSelector);
    if (engine::Node* close = box->getChildByTag(PopupBase::kCloseTag)) close->setVisible(false);
}

void PaymentConfirmer::rechargeSelector(engine::Node*) {
    if (CCBPagePopupTip* box = m_box.get()) {
        if (PopupManager::getInstance()->getCurrentPopup() == box) View::closePopup();
    }
    m_box = nullptr;
    PNUserData* user = PNUserData::getInstance();
    if (!user->getFirstPay()) Event::post("hidePic");
    const Json::Value reply = RechargeModel::getInstance()->getData();
    user->parsePayment(JsonView(reply));
    // Rebuilt in place, so it is safe from any handler and whatever lies below on the stack.
    if (View::currentPageTag() == kPaymentPage) View::reload();
}
