/*
 * Runs login, payment, forum and exit through the Java host. A purchase goes from pay to getBook,
 * which asks the game server for an order, and Pay_getPayOrderId then starts the platform payment
 * with the order id from the reply.
 */
#include "platform/GamePlatformKq.h"

#include "Data/PNUserData.h"
#include "engine/Log.h"
#include "net/GameSettings.h"
#include "net/Server.h"
#include "platform/PelnoKqBridge.h"

GamePlatformKq::GamePlatformKq() : GamePlatform(kTag) {
    m_platformLogged = true;
    m_usePlatformAccountUI = true;
    m_hasBBS = true;
}

void GamePlatformKq::launch() {
    m_usePlatformAccountUI = true;
    Server::setPlatformTag(getPlatformTag());
    Server::setPostUrl(GameSettings::get().gameServer);
    // A forced upgrade announced by any reply opens this platform's upgrade offer.
    Server::Presenter presenter = Server::presenter();
    presenter.upgrade = [](const std::string& address, bool forced) {
        GamePlatform::getInstance()->upgradeApp(address, forced);
    };
    // The presenter was copied and changed in one callback, so the others stay as they were.
    Server::setPresenter(std::move(presenter));
}

void GamePlatformKq::logout() {
    engine::logInfo("get in game logout");
    GamePlatform::logout();
    // The base logout has just cleared this flag; left false, the next login request would carry
    // no session key.
    m_platformLogged = true;
    kqLogOut();
}

void GamePlatformKq::exitGame() { kqExit(); }

void GamePlatformKq::toLogin() {
    m_platformLogged = true;
    kqLogIn();
}

void GamePlatformKq::toBBS() { openBBS(); }

void GamePlatformKq::pay(int index) {
    if (!validPayIndex(index)) {
        engine::logWarning("no pay item {}; nothing is bought", index);
        return;
    }
    // Indexes 0 and 1 give type 1, later ones type 0. Negative indexes were refused above, so the
    // cast cannot wrap.
    m_payType = static_cast<unsigned>(index) < kMonthlyCards ? 1 : 0;
    m_payIndex = index;
    getBook();
}

void GamePlatformKq::getBook() {
    if (!validPayIndex(m_payIndex)) return;
    Server::request("Pay", "getPayOrderId", {{"number", getPayMoney(m_payIndex)}, {"type", m_payType}}, this,
                    &GamePlatformKq::Pay_getPayOrderId);
}

void GamePlatformKq::Pay_getPayOrderId(int code, JsonView reply) {
    if (!Server::succeeded(code)) return onPayFailure(code);
    m_orderId = reply["orderId"].asString();
    // Checked again because setPayIndex can change the index while the request is under way.
    if (m_orderId.empty() || !validPayIndex(m_payIndex)) {
        engine::logWarning("the pay order came without an order id; the platform is not asked to pay");
        return;
    }
    kqPay(getPayMoney(m_payIndex), m_orderId);
}

void GamePlatformKq::fillPlatformSession(RequestParams& params) {
    // The loginKq entry point stores this key before it calls callLogin.
    params.set("sessionKey", PNUserData::getInstance()->getSessionKey());
}
