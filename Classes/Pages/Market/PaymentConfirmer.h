#pragma once
/// Confirms a top-up with the game server: when the platform reports a payment done it waits a
/// moment, reads the balance back ("User_Self"/"getMcash"), and applies it. A gold pack is
/// announced in a box once for its payment; a monthly card, or a balance that grew with no pay
/// item remembered, is applied without one. It lives for the whole run, so a payment is
/// confirmed whichever page is shown when the report comes; the top-up page is rebuilt only
/// when it is the page shown. A report that comes while another waits is the same check; once
/// the balance is asked for, the next report is a check of its own, whatever became of the
/// request (a logout drops it).

#include <string>
#include <utility>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"

class CCBPagePopupTip;

class PaymentConfirmer : public engine::Ref {
public:
    static constexpr int kPaymentPage = 540;
    static constexpr float kConfirmDelay = 3.0f;
    /// Pay items below this index are monthly cards.
    static constexpr int kMonthlyCards = 2;
    static constexpr int kGoldPerMoney = 10;

    /// Made on first use and listening from then on.
    static PaymentConfirmer* getInstance();

    /// The platform's report: the spinner shows and the balance is read back after the delay.
    void checkMoneyHandler(engine::Ref* sender);
    void refrehMoney(float dt);
    /// Reads the balance back now (also the top-up page's refresh button).
    void checkPayment();
    void User_Self_getMcashHandler(int code, JsonView reply);
    /// Applies the stored reply: balance, first-top-up flag and VIP; rebuilds the page if shown.
    void rechargeSelector(engine::Node* sender);

    /// The success text's two numbers for pay item (money, gold): what the money buys and the
    /// bonus on top, doubled while the first top-up is still to come.
    [[nodiscard]] static std::pair<int, int> boxNumbers(int money, int gold, bool firstPayMade);

private:
    PaymentConfirmer();
    void announce(int index);

    bool m_waiting = false;
    /// The player the report came for; after a logout the wait ends without asking, since the
    /// next login reads the balance anyway.
    std::string m_payer;
    engine::WeakPtr<CCBPagePopupTip> m_box;
};
