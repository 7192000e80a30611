// The way in, played as a player would against the stand-in: server list, login, first hero,
// name, a failing server, a forced upgrade, and a second account after logout.
#include <gtest/gtest.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNUserData.h"
#include "Data/RealmsModel.h"
#include "LogGuard.h"
#include "Player.h"
#include "StandIn.h"
#include "Units/CCBUnitButton.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "frame/Event.h"
#include "frame/PageBase.h"
#include "frame/PageTable.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "platform/GamePlatform.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr int kEntryPage = 793;
constexpr int kStoryPage = 792;
constexpr int kFirstHeroPage = 794;
constexpr int kStoryScreen = 791;
constexpr int kHomePage = 100;
constexpr int kServerListPage = 796;
constexpr int kMessageBox = 711;
constexpr int kFirstHero = 4357;

/// The home page belongs to another part of the game; the journeys only need to arrive there.
class HomeStandIn : public PageBase {
public:
    static HomeStandIn* create() { return engine::make<HomeStandIn>(); }
    HomeStandIn() : PageBase(kHomePage) {}
};

class LoginJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        // Any small layout serves: the stand-in binds nothing.
        PageTable::addRow(pageRow<HomeStandIn>(kHomePage).named("ccb/page_792", "Page792"));
    }
    Player::Options optionsFor(const std::string& account) {
        Player::Options o;
        o.settingsFile = standIn.settingsFile();
        o.dataDir = standIn.gameDataDir();
        o.account = account;
        return o;
    }
    /// Text of a button's caption.
    static std::string caption(engine::Node* button) {
        auto* b = dynamic_cast<CCBUnitButton*>(button);
        auto* label = b ? b->getChildByTag<engine::Label>(CCBUnitButton::kLabelTag) : nullptr;
        return label ? label->getString() : std::string();
    }
    /// The number of requests of that action that the stand-in received.
    int requestsOf(const std::string& mod, const std::string& action) {
        int n = 0;
        for (const auto& r : standIn.requests())
            if (r["mod"].asString() == mod && r["do"].asString() == action) ++n;
        return n;
    }
    StandIn standIn;
};

}  // namespace

TEST_F(LoginJourney, PicksAServerLogsInChoosesAHeroAndNamesThePlayer) {
    Player player(optionsFor("journey-one"));
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    ASSERT_TRUE(RealmsModel::getInstance()->getPickedItem());
    EXPECT_EQ(caption(player.find("realmBtn")), RealmsModel::getInstance()->getPickedItem()->serverName);

    // The server list: pick the second server.
    ASSERT_TRUE(player.tap("realmBtn"));
    ASSERT_GE(RealmsModel::getInstance()->getItems().size(), 2u);
    engine::Node* list = nullptr;
    for (engine::Node* child : View::currentPage()->getChildren())
        if (auto* page = dynamic_cast<PageBase*>(child); page && page->getPageTag() == kServerListPage) list = child;
    ASSERT_TRUE(list);
    ASSERT_TRUE(player.tap(list->getChildByTag(2)));
    const RealmItemVO* picked = RealmsModel::getInstance()->getPickedItem();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->serverId, RealmsModel::getInstance()->getItems()[1]->serverId);
    EXPECT_EQ(caption(player.find("realmBtn")), picked->serverName);

    // Enter: the platform logs in and the new account starts the story.
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitForPage(kStoryPage, Player::kLoginWait));
    EXPECT_TRUE(GamePlatform::getInstance()->getGameEntered());
    EXPECT_FALSE(PNUserData::getInstance()->getId().empty());
    const Json::Value login = standIn.requests()[standIn.requests().size() - 1];

    // Skip the story, choose the first hero and go on to the home page.
    player.step(30);  // the story's first save goes out and back
    ASSERT_TRUE(player.tap("passBtn"));
    ASSERT_TRUE(player.waitForPage(kFirstHeroPage));
    player.step(120);  // the heroes fly in and the frame drops
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitForPage(kStoryScreen));
    ASSERT_EQ(PNAllHeroData::getInstance()->getEmbattleHeros().size(), 1u);
    EXPECT_EQ(PNAllHeroData::getInstance()->getEmbattleHeros()[0]->confId, kFirstHero);
    ASSERT_TRUE(player.tap("entry"));
    ASSERT_TRUE(player.waitForPage(kHomePage));

    // Signed requests after the login were accepted: the choice and the story's progress are kept.
    const Json::Value account = standIn.account("journey-one");
    EXPECT_EQ(account["heroes"].size(), 1u);
    EXPECT_EQ(account["guide"]["enterAnimation"].asInt(), 2);
    EXPECT_EQ(requestsOf("User_Self", "changeRole"), 1);

    // The name: a random Chinese name, sent and kept.
    View::popup(795);
    player.step();
    player.step(30);  // the popup opens
    ASSERT_TRUE(player.tap("sureBtn"));
    player.waitUntil([] { return !PNUserData::getInstance()->getName().empty(); }, Player::kDefaultWait, "a name");
    const std::string name = PNUserData::getInstance()->getName();
    EXPECT_GE(name.size(), 6u);
    EXPECT_GE(static_cast<unsigned char>(name[0]), 0xE0u);  // a character of three bytes: Chinese
    player.waitUntil([&] { return standIn.account("journey-one")["guide"]["enterAnimation"].asInt() == 6; });
    EXPECT_EQ(standIn.account("journey-one")["userInfo"]["name"].asString(), name);
}

TEST_F(LoginJourney, AServerThatIsDownShowsTheRetryButtonAndARetryGoesOn) {
    standIn.replace("User", "getServerList", "the server is down");
    Player player(optionsFor("journey-two"));
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitUntil([&] {
        auto* retry = player.find<CCBUnitButton>("retryBtn");
        return retry && retry->isVisible();
    }));
    EXPECT_EQ(View::currentPageTag(), 799);
    player.step(150);  // the error prompt goes
    ASSERT_TRUE(player.tap("retryBtn"));
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    EXPECT_EQ(requestsOf("User", "getServerList"), 2);
}

TEST_F(LoginJourney, WithoutServersTheCaptionIsEmptyAndNoLoginIsSent) {
    standIn.replace("User", "getServerList",
                    R"({"code":2001,"ts":1,"fv":[1,1],"User":{"getServerList":{"data":{"serverList":[]}}}})");
    Player player(optionsFor("journey-nowhere"));
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    EXPECT_EQ(caption(player.find("realmBtn")), "");
    ASSERT_TRUE(player.tap("enterBtn"));
    player.step(30);
    EXPECT_EQ(requestsOf("User_Self", "login"), 0);
    EXPECT_FALSE(GamePlatform::getInstance()->getGameEntered());
}

TEST_F(LoginJourney, AForcedUpgradeOffersThePackageAndGoesNoFurther) {
    standIn.replace("User", "getServerList",
                    R"({"code":1997,"ts":1,"fv":[1,1],"appFile":"http://127.0.0.1/builds/pelno.apk",)"
                    R"("User":{"getServerList":{"data":{}}}})");
    Player player(optionsFor("journey-three"));
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitUntil(
        [] {
            auto* box = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
            return box && box->getPageTag() == kMessageBox;
            ;
        },
        Player::kDefaultWait, "the upgrade box"));
    player.step(60);
    EXPECT_EQ(View::currentPageTag(), 799);
    EXPECT_EQ(requestsOf("User", "getServerList"), 1);
    // Nothing is left in flight when the test ends.
    player.waitUntil([] { return engine::HttpClient::get().pendingCount() == 0; });
    player.step(3700);  // past the link's own time-out of the call that got no answer
}

namespace {
/// Counts the payment reports that reach the game.
class MoneyWatch : public engine::Ref {
public:
    void onCheckMoney(engine::Ref*) { ++reports; }
    int reports = 0;
};
}  // namespace

TEST_F(LoginJourney, APaymentIsCreditedByTheServerBeforeTheGameHearsOfIt) {
    Player player(optionsFor("journey-payer"));
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitUntil([] { return GamePlatform::getInstance()->getGameEntered(); }, Player::kLoginWait));
    const int goldBefore = standIn.account("journey-payer")["userInfo"]["mcash"].asInt();

    engine::RefPtr<MoneyWatch> watch(engine::makeWith<MoneyWatch>());
    Event::add(watch.get(), &MoneyWatch::onCheckMoney, "checkMoney");
    GamePlatform::getInstance()->pay(8);  // no such pay item: nothing is asked
    GamePlatform::getInstance()->pay(2);  // 888 for 11000 gold
    ASSERT_TRUE(player.waitUntil([&] { return watch->reports == 1; }, Player::kDefaultWait, "the payment report"));
    EXPECT_EQ(standIn.account("journey-payer")["userInfo"]["mcash"].asInt(), goldBefore + 11000);
    EXPECT_EQ(requestsOf("Pay", "getPayOrderId"), 1);
    Event::remove(watch.get());
}

TEST_F(LoginJourney, AfterLogoutAnotherAccountSeesNothingOfTheFirst) {
    standIn.editAccount("journey-veteran", Json::Value(Json::objectValue));
    {
        Player first(optionsFor("veteran"));
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(first.waitForPage(kEntryPage));
        ASSERT_TRUE(first.tap("enterBtn"));
        ASSERT_TRUE(first.waitForPage(kHomePage, Player::kLoginWait));
        EXPECT_GT(PNAllHeroData::getInstance()->getAllHeros(0, 0).size(), 1u);
        EXPECT_GT(PNBagData::getInstance()->getAllBag().size(), 0u);
        const std::string firstId = PNUserData::getInstance()->getId();
        View::logout(true);
        ASSERT_TRUE(first.waitForPage(kEntryPage));
        EXPECT_TRUE(PNAllHeroData::getInstance()->getAllHeros(0, 0).empty());
        EXPECT_TRUE(PNBagData::getInstance()->getAllBag().empty());
        EXPECT_EQ(PNEquipData::getInstance()->size(), 0u);
        EXPECT_NE(PNUserData::getInstance()->getId(), firstId);
    }
}
