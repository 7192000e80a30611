// Buying through the count box against the stand-in: a pack of power, a count of items chosen
// with the plus button, and a purchase the ingots do not cover. After each, the game's stores and
// the stand-in's account agree, and the price was taken exactly once.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "JourneyFixture.h"
#include "LogGuard.h"
#include "Panels/CCBInfoPanel.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "engine/Label.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

using game_test::Player;

namespace {

// The item id used alike for the purchase, the game's bag and the stored account.
constexpr int kPill = 1101;
constexpr int kSuccess = 2001;

class BuyJourney : public game_test::JourneyFixture {
protected:
    void SetUp() override {
        JourneyFixture::SetUp();
        // A failed login is fatal here, so the test body does not run without a player.
        ASSERT_TRUE(login());
    }
    /// The box the dialog opened, once it has come in.
    CCBPagePopupBuy* opened(CCBPagePopupBuy* box) {
        // Steps past the opening before looking, since the box must have come in to be the top
        // screen. A mismatch is recorded but the box is still returned, so callers that use it
        // check for null.
        player.step(kOpening);
        EXPECT_EQ(Player::topScreen(), box);
        return box;
    }
    /// Confirms and waits until the box has gone or `what` has come.
    bool confirm() {
        if (!player.tap("buyBtn")) return false;
        return player.waitUntil(
            [] {
                // The cast gives null both without a popup and for one that is no PageBase; either
                // means the count box has gone. A page with another tag, such as the shortage box,
                // ends the wait too.
                auto* top = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
                return !top || top->getPageTag() != PopupBuyManager::kBuyPage;
            },
            kReplyWait, "the reply");
    }
    // Names the base class because this one-argument version hides the base's two-argument one.
    [[nodiscard]] int sent(const std::string& action) const { return JourneyFixture::sent("Market_Store", action); }
};

}  // namespace

TEST_F(BuyJourney, APackOfPowerIsPaidOnceAndBothSidesAgree) {
    PNUserData* user = PNUserData::getInstance();
    const double gold = user->getgold();
    const int power = user->getTotalPower();
    const int buysLeft = user->getPowerLeftBuyTime();
    // Both sides must agree before the purchase, or their agreement afterwards would prove
    // nothing.
    ASSERT_EQ(gold, account()["userInfo"]["mcash"].asDouble());

    ASSERT_TRUE(player.tap(OffscreenGame::findByName(View::infoPanel(), "buyPowerBtn")));
    CCBPagePopupBuy* box = opened(PopupBuyManager::getInstance()->getPopup());
    ASSERT_NE(box, nullptr);
    const int count = box->getCount();
    EXPECT_EQ(count, user->getBuyPowerCount()) << "a pack is bought whole";
    // The label has to start with digits, as the conversion throws otherwise. This shown number,
    // not a computed price, is what the payment is compared with.
    const int shown = std::stoi(box->getPriceLabel()->getString());
    EXPECT_GT(shown, 0);
    ASSERT_TRUE(confirm());

    EXPECT_EQ(sent("buyPower"), 1);
    EXPECT_EQ(user->getgold(), gold - shown) << "the price shown is the price paid";
    EXPECT_EQ(user->getTotalPower(), power + count);
    EXPECT_EQ(user->getPowerLeftBuyTime(), buysLeft - 1);
    // Fetched anew after the reply, so it holds the account as the purchase left it.
    const Json::Value stored = account();
    EXPECT_EQ(stored["userInfo"]["mcash"].asDouble(), user->getgold());
    EXPECT_EQ(stored["power"]["value"].asInt(), user->getTotalPower());
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    auto* shownGold = dynamic_cast<engine::Label*>(OffscreenGame::findByName(View::infoPanel(), "goldlbl"));
    ASSERT_NE(shownGold, nullptr);
    EXPECT_EQ(shownGold->getString(), std::to_string(int(user->getgold()))) << "the bar shows the new amount";
}

TEST_F(BuyJourney, ACountOfItemsChosenWithThePlusButton) {
    PNUserData* user = PNUserData::getInstance();
    const double gold = user->getgold();
    const int pills = bagCount(kPill);
    ASSERT_EQ(pills, storedCount(account()["stuff"], kPill));

    CCBPagePopupBuy* box = opened(PopupBuyManager::getInstance()->buyProp(kPill));
    ASSERT_NE(box, nullptr);
    const float each = box->getPrice();
    ASSERT_TRUE(player.tap(box->getChildByTag(CCBPagePopupBuy::kPlusTag)));
    ASSERT_TRUE(player.tap(box->getChildByTag(CCBPagePopupBuy::kPlusTag)));
    // The box opens at one, and two taps on plus make three.
    EXPECT_EQ(box->getCount(), 3);
    // The total is cut to a whole number for the label.
    EXPECT_EQ(box->getPriceLabel()->getString(), std::to_string(int(each * 3)));
    ASSERT_TRUE(confirm());

    EXPECT_EQ(sent("buy"), 1);
    EXPECT_EQ(bagCount(kPill), pills + 3);
    EXPECT_EQ(user->getgold(), gold - each * 3);
    const Json::Value stored = account();
    EXPECT_EQ(storedCount(stored["stuff"], kPill), bagCount(kPill));
    EXPECT_EQ(stored["userInfo"]["mcash"].asDouble(), user->getgold());
}

TEST_F(BuyJourney, PowerTheIngotsDoNotCoverOpensTheShortageBoxAndChangesNothing) {
    Json::Value poor;
    // Changed after the login, and in the account alone. The final checks therefore keep the sides
    // apart: the game's gold against its own earlier reading, the account against 1.
    poor["userInfo"]["mcash"] = 1;
    standIn.editAccount(kAccount, poor);
    PNUserData* user = PNUserData::getInstance();
    const double gold = user->getgold();
    const int power = user->getTotalPower();

    opened(PopupBuyManager::getInstance()->buyPower());
    // This succeeds although nothing is bought, because the count box giving way to another page
    // also ends the wait.
    ASSERT_TRUE(confirm());
    // The shortage box needs its own opening time before it can be the top screen.
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(Player::topScreen());
    ASSERT_NE(box, nullptr) << "the shortage box replaces the count box";
    EXPECT_EQ(box->getPageTag(), CCBPagePopupTip::kPageId);
    EXPECT_EQ(user->getgold(), gold);
    EXPECT_EQ(user->getTotalPower(), power);
    EXPECT_EQ(account()["userInfo"]["mcash"].asInt(), 1);
}

TEST_F(BuyJourney, APackOfPowerBeyondAllMeasureStopsTheCountAtItsLargest) {
    PNUserData* user = PNUserData::getInstance();
    // With some power already held, adding the largest 64-bit number would overflow even 64 bits,
    // so the limit has to be applied before the sum can wrap.
    ASSERT_GT(user->getTotalPower(), 0);
    Json::Value reply;
    reply["userInfo"]["power"] = std::numeric_limits<Json::Int64>::max();
    // The completion handler is called directly with a made-up reply, so no request is sent and
    // the account plays no part.
    PopupBuyManager::getInstance()->buyPowerCompleted(kSuccess, JsonView(reply));
    EXPECT_EQ(user->getTotalPower(), std::numeric_limits<int>::max());
}
