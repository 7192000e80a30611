#pragma once
/// The publishing platform of this build: its own login screens stand in for the game's
/// account popups, the session id of its login goes with the login request, and payment,
/// forum and exit go through the Java host.

#include "platform/GamePlatform.h"

class GamePlatformKq final : public GamePlatform {
public:
    static constexpr int kTag = 4;
    /// Pay items below this index are monthly cards.
    static constexpr unsigned kMonthlyCards = 2;

    static GamePlatformKq* create() { return engine::makeWith<GamePlatformKq>(); }
    GamePlatformKq();

    void launch() override;
    void logout() override;
    void exitGame() override;
    void toLogin() override;
    void toBBS() override;
    void pay(int index) override;
    void fillPlatformSession(RequestParams& params) override;
    void proceedRequestAfterLogin() override {}

    /// Asks the game server for the order of the pay item being bought.
    void getBook();
    void Pay_getPayOrderId(int code, JsonView reply);
    void callBaclSelector() {}

private:
    std::string m_orderId;
    int m_payType = 0;
};
