// The bag against the stand-in, reached from the town screen: packages and boxes are opened, a
// missing key is bought on the way, old stuff is exchanged, the stone is broken; the rows follow
// each opening, the counts hold across the tabs, and the client's stores agree with the account.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsHeroList.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeBag.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitTabBar.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

using game_test::Player;

namespace {

// In the account packages are kept under "packages", boxes, keys and pills under "stuff", and the
// two fragments under "stoneFragments" and "rebirth". In both pairs here the key's id is its box's
// id plus one.
constexpr int kStarterPack = 7001;
constexpr int kGoldPack = 7002;
constexpr int kGoldBox = 1401;
constexpr int kGoldKey = 1402;
constexpr int kBigPill = 1102;
constexpr int kSmallPill = 1101;
constexpr int kCopperBox = 1201;
constexpr int kCopperKey = 1202;
constexpr int kStoneFragment = 1603;
constexpr int kNirvanaFragment = 8101;

Json::Value entry(int confId, int number) {
    Json::Value e;
    e["confId"] = confId;
    e["number"] = number;
    return e;
}

// Starts as an array value, so that a list without entries is an empty array and not null.
Json::Value list(std::initializer_list<std::pair<int, int>> entries) {
    Json::Value out(Json::arrayValue);
    for (const auto& [id, n] : entries) out.append(entry(id, n));
    return out;
}

// The order is fixed: shape the account, then enterBag(), then use the bag. The helpers below
// reach the page through the bag pointer, which enterBag() sets.
class BagJourney : public BagFixture {
protected:
    /// Logs in over the shaped account and walks from the town screen into the bag.
    void enterBag() {
        // A failed assertion leaves only this function, not the test that called it; the tests
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(login());
        ASSERT_EQ(View::currentPageTag(), CCBPageHome::kPageId);
        ASSERT_TRUE(player.tap(View::currentPage()->getChildByTag(CCBPageHome::kBagBtn)));
        ASSERT_TRUE(player.waitForPage(CCBPageHomeBag::kPageId));
        // The rows come from this answer, so none may be looked up before it has arrived.
        ASSERT_TRUE(answered("Warehouse", "getPackageList", 1));
        player.step(kOpening);
        bag = dynamic_cast<CCBPageHomeBag*>(View::currentPage());
        ASSERT_NE(bag, nullptr);
    }
    /// Taps the row's button and waits for the answer to module/action.
    bool use(int id, const std::string& module, const std::string& action) {
        CCBListItem* row = bag->rowOf(id);
        if (!row) {
            ADD_FAILURE() << "no row " << id;
            return false;
        }
        // Requests of this kind sent earlier are counted first, so that the wait is for the answer
        // to this tap: after one openPackage it waits for the second. True says only that an
        // answer came; a refusal counts as one too.
        const int before = sent(module, action);
        return player.tap(row->getBtn()) && answered(module, action, before + 1);
    }
    // True only if the bag itself says it is on the tab; a tap that landed without switching gives
    // false.
    bool showTab(int tab) {
        if (!player.tap(bag->getTabBar()->getTabByTag(tab))) return false;
        player.step(kOpening);
        return bag->getTab() == tab;
    }
    void expectStuffAgrees(std::initializer_list<int> ids) {
        const Json::Value stored = account();
        for (int id : ids) EXPECT_EQ(bagCount(id), storedCount(stored["stuff"], id)) << id;
        EXPECT_EQ(PNUserData::getInstance()->getgold(), stored["userInfo"]["mcash"].asDouble());
        EXPECT_EQ(PNUserData::getInstance()->getcash(), stored["userInfo"]["cash"].asDouble());
    }

    CCBPageHomeBag* bag = nullptr;
};

}  // namespace

TEST_F(BagJourney, PackagesAndABoxWhoseKeyIsBoughtFirst) {
    shapeAccount([](Json::Value& doc) {
        // One box and no key for it. The stone is set to 0 so that it gets no row, which leaves
        // the two packages and the box.
        doc["stuff"] = list({{kGoldBox, 1}});
        doc["packages"] = list({{kStarterPack, 1}, {kGoldPack, 3}});
        doc["stone"] = 0;
    });
    ASSERT_NO_FATAL_FAILURE(enterBag());
    ASSERT_EQ(bag->getRenderers().size(), 3u) << "two packages and the box";
    EXPECT_EQ(bag->getRenderers()[0]->getTag(), kStarterPack) << "packages come first";
    EXPECT_EQ(badgeOf(bag->rowOf(kGoldPack)), 3);
    EXPECT_FALSE(bag->getSellBtn()->isVisible());

    // A refused opening changes nothing.
    const double coins = PNUserData::getInstance()->getcash();
    // Applies to one request only; the same opening goes through when it is tried again below.
    refuseNext("Warehouse", "openPackage");
    ASSERT_TRUE(use(kStarterPack, "Warehouse", "openPackage"));
    player.step(150);
    EXPECT_NE(bag->rowOf(kStarterPack), nullptr);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins);

    ASSERT_TRUE(use(kStarterPack, "Warehouse", "openPackage"));
    EXPECT_EQ(lastSent("Warehouse", "openPackage")["confId"].asString(), std::to_string(kStarterPack));
    closeMovies();
    EXPECT_EQ(bag->rowOf(kStarterPack), nullptr) << "the last package's row goes";
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins + 5000);
    ASSERT_NE(bag->rowOf(kSmallPill), nullptr) << "what came gets a row";
    EXPECT_EQ(badgeOf(bag->rowOf(kSmallPill)), 2);
    ASSERT_TRUE(use(kGoldPack, "Warehouse", "openPackage"));
    closeMovies();
    // One of three was opened: the row stays and its badge reads 2, whereas the starter pack, held
    // once, lost its row.
    EXPECT_EQ(badgeOf(bag->rowOf(kGoldPack)), 2);

    // The box without its key: the message box offers the key, bought through the count box.
    ASSERT_TRUE(player.tap(bag->rowOf(kGoldBox)->getBtn()));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(Player::topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sent("Warehouse", "openBox"), 0) << "nothing is sent without the key";
    EXPECT_EQ(bag->getBuyTag(), kGoldKey);
    ASSERT_TRUE(player.tap(box->getBtn()));
    player.step(kOpening);
    ASSERT_EQ(topPopup(), PopupBuyManager::kBuyPage);
    // Taken before the purchase, so that the key's price can be read off the difference and need
    // not be written into the test.
    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(player.tap("buyBtn") && answered("Market_Store", "buy", 1));
    player.step(kOpening);
    EXPECT_EQ(lastSent("Market_Store", "buy")["confId"].asString(), std::to_string(kGoldKey));
    ASSERT_NE(bag->rowOf(kGoldKey), nullptr) << "the bought key is shown";
    EXPECT_EQ(badgeOf(bag->rowOf(kGoldKey)), 1);
    const double keyPrice = gold - PNUserData::getInstance()->getgold();
    EXPECT_GT(keyPrice, 0);
    player.step(150);

    ASSERT_TRUE(use(kGoldBox, "Warehouse", "openBox"));
    EXPECT_EQ(lastSent("Warehouse", "openBox")["confId"].asString(), std::to_string(kGoldBox));
    closeMovies();
    EXPECT_EQ(bag->rowOf(kGoldBox), nullptr);
    EXPECT_EQ(bag->rowOf(kGoldKey), nullptr) << "the key went with the box";
    // The key's price went out and the box paid 100 ingots, so only the box's yield separates this
    // from the balance after the purchase.
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - keyPrice + 100);
    EXPECT_EQ(badgeOf(bag->rowOf(kBigPill)), 2);

    // Across the tabs the counts hold and the opened package stays gone.
    ASSERT_TRUE(showTab(CCBPageHomeBag::kStuffTab));
    EXPECT_TRUE(bag->getSellBtn()->isVisible());
    EXPECT_FALSE(bag->getNirvanaBtn()->isVisible());
    ASSERT_TRUE(showTab(CCBPageHomeBag::kItemsTab));
    EXPECT_EQ(bag->rowOf(kStarterPack), nullptr);
    EXPECT_EQ(badgeOf(bag->rowOf(kGoldPack)), 2);
    EXPECT_EQ(badgeOf(bag->rowOf(kSmallPill)), 2);
    EXPECT_EQ(badgeOf(bag->rowOf(kBigPill)), 2);
    EXPECT_EQ(bag->rowOf(kGoldBox), nullptr);
    EXPECT_EQ(storedCount(account()["packages"], kGoldPack), 2);
    EXPECT_EQ(storedCount(account()["packages"], kStarterPack), 0);
    expectStuffAgrees({kGoldBox, kGoldKey, kSmallPill, kBigPill});
}

TEST_F(BagJourney, AKeyWhoseBoxIsHeldOpensTheBoxAndPillsAreExchanged) {
    shapeAccount([](Json::Value& doc) {
        // Two keys for one box: opening it must use up the box and leave one key.
        doc["stuff"] = list({{kSmallPill, 3}, {kCopperBox, 1}, {kCopperKey, 2}});
        doc["packages"] = Json::Value(Json::arrayValue);
        doc["stone"] = 0;
    });
    ASSERT_NO_FATAL_FAILURE(enterBag());
    ASSERT_TRUE(player.tap(bag->rowOf(kSmallPill)->getIcon()));
    player.step(kOpening);
    EXPECT_EQ(topPopup(), CCBPageHomeBag::kPropPopup) << "an ordinary item's icon shows its card";
    View::closePopup();
    player.step(2);

    // Read before the exchange. The three pills are worth 5 each, hence the rise of 15 below.
    const int power = PNUserData::getInstance()->getTotalPower();
    ASSERT_TRUE(use(kSmallPill, "Warehouse", "exchange"));
    EXPECT_EQ(lastSent("Warehouse", "exchange")["number"].asString(), "3") << "the whole count";
    closeMovies();
    EXPECT_EQ(bag->rowOf(kSmallPill), nullptr);
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), power + 15);

    const double coins = PNUserData::getInstance()->getcash();
    // The tap is on the key's row, but the request names the box, so use() is given one id and the
    // check below expects the other.
    ASSERT_TRUE(use(kCopperKey, "Warehouse", "openBox"));
    EXPECT_EQ(lastSent("Warehouse", "openBox")["confId"].asString(), std::to_string(kCopperBox))
        << "the key opens its box";
    closeMovies();
    EXPECT_EQ(bag->rowOf(kCopperBox), nullptr) << "both rows read their counts again";
    EXPECT_EQ(badgeOf(bag->rowOf(kCopperKey)), 1);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins + 2000);
    EXPECT_EQ(account()["power"]["value"].asInt() >= 15, true);
    expectStuffAgrees({kSmallPill, kCopperBox, kCopperKey});
}

TEST_F(BagJourney, TheStoneAndTheMaterials) {
    shapeAccount([](Json::Value& doc) {
        doc["stuff"] = Json::Value(Json::arrayValue);
        doc["packages"] = Json::Value(Json::arrayValue);
        doc["stone"] = 3;
        doc["stoneFragments"] = list({{kStoneFragment, 7}});
        doc["rebirth"] = list({{kNirvanaFragment, 1}});
        // The spirits are counted in userInfo. Purple at 0 gets no row; gold at 2 is row 1509.
        // With one row for each fragment the materials tab therefore has three.
        doc["userInfo"]["purpleSoul"] = 0;
        doc["userInfo"]["goldSoul"] = 2;
    });
    ASSERT_NO_FATAL_FAILURE(enterBag());
    // Row 1600 is the stone. Opening takes one, and the badge, the client's store and the account
    // must all go from 3 to 2.
    ASSERT_EQ(badgeOf(bag->rowOf(1600)), 3);
    ASSERT_TRUE(use(1600, "Operator_Stone", "open"));
    closeMovies();
    EXPECT_EQ(badgeOf(bag->rowOf(1600)), 2);
    EXPECT_EQ(PNUserData::getInstance()->getStoneCount(), 2);
    EXPECT_EQ(account()["stone"].asInt(), 2);

    ASSERT_TRUE(showTab(CCBPageHomeBag::kStuffTab));
    ASSERT_EQ(bag->getRenderers().size(), 3u) << "the fragment, the nirvana fragment and the gold spirit";
    EXPECT_EQ(badgeOf(bag->rowOf(kStoneFragment)), 7);
    EXPECT_EQ(badgeOf(bag->rowOf(1509)), 2);
    ASSERT_TRUE(player.tap(bag->rowOf(kNirvanaFragment)->getIcon()));
    player.step(kOpening);
    // A nirvana fragment's icon opens the patch popup and not the card that ordinary items show.
    EXPECT_EQ(topPopup(), CCBPageHomeBag::kPatchPopup);
    View::closePopup();
    player.step(2);

    const double coins = PNUserData::getInstance()->getcash();
    // The whole count goes in one exchange: 7 fragments at 500 coins each make the 3500 below.
    ASSERT_TRUE(use(kStoneFragment, "Warehouse", "exchange"));
    EXPECT_EQ(lastSent("Warehouse", "exchange")["number"].asString(), "7");
    closeMovies();
    EXPECT_EQ(bag->rowOf(kStoneFragment), nullptr);
    EXPECT_EQ(PNUserData::getInstance()->getStonePatchCount(kStoneFragment), 0);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins + 3500);
    EXPECT_EQ(storedCount(account()["stoneFragments"], kStoneFragment), 0);

    // This button leads to another page, so the wait is for the page and not for an answer as in
    // use().
    ASSERT_TRUE(player.tap(bag->rowOf(kNirvanaFragment)->getBtn()));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeBag::kHeroListPage));
    auto* heroes = dynamic_cast<CCBPageCardsHeroList*>(View::currentPage());
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->getItemKind(), CCBPageHomeBag::kNirvanaKind);
}
