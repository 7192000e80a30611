// The way in, played as a player would against the stand-in: server list, login, first hero,
// name, a failing server, a forced upgrade, and a second account after logout.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNMissionData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "Data/RealmsModel.h"
#include "DesktopPlatform.h"
#include "LogGuard.h"
#include "Player.h"
#include "Scenes/Login/CCBSceneAvatar.h"
#include "StandIn.h"
#include "Units/CCBUnitButton.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/LocalData.h"
#include "frame/PageBase.h"
#include "frame/PageTable.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/View.h"
#include "net/GameSettings.h"
#include "net/Server.h"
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

/// The home page's own popups come with other parts of the game; the journeys only need to arrive.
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
    // A refused name leaves the popup open and the story waiting: stop here rather than wait on it.
    ASSERT_TRUE(
        player.waitUntil([] { return !PNUserData::getInstance()->getName().empty(); }, Player::kDefaultWait, "a name"))
        << "the suggested name was refused";
    const std::string name = PNUserData::getInstance()->getName();
    EXPECT_GE(name.size(), 6u);
    EXPECT_GE(static_cast<unsigned char>(name[0]), 0xE0u);  // a character of three bytes: Chinese
    ASSERT_TRUE(
        player.waitUntil([&] { return standIn.account("journey-one")["guide"]["enterAnimation"].asInt() == 6; }));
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
    auto upgradeBox = [] {
        auto* box = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
        return box && box->getPageTag() == kMessageBox ? box : nullptr;
    };
    ASSERT_TRUE(player.waitUntil([&] { return upgradeBox() != nullptr; }, Player::kDefaultWait, "the upgrade box"));
    // The reply has been handled: the call is done and nothing waits.
    EXPECT_FALSE(Server::isBusy());
    EXPECT_EQ(Server::queuedCount(), 0u);
    EXPECT_FALSE(Server::isWaiting());
    EXPECT_EQ(engine::HttpClient::get().pendingCount(), 0u);

    // The box cannot be closed, by its button or by the back key, and the road goes no further.
    engine::Node* close = upgradeBox()->getChildByTag(PopupBase::kCloseTag);
    EXPECT_TRUE(!close || !close->isVisible());
    player.back();
    player.step(70 * 60);  // past the link's time-out: no call of the upgrade is left to time out
    EXPECT_TRUE(upgradeBox());
    EXPECT_EQ(View::currentPageTag(), 799);
    EXPECT_EQ(requestsOf("User", "getServerList"), 1);
    EXPECT_FALSE(Server::isBusy());
}

TEST_F(LoginJourney, ADeviceIdTheLoginReplyNamesIsKeptOnlyWhenItCouldBeOne) {
    Player player(optionsFor("journey-device"));
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    const std::string hostId = LocalData::getUDID();
    ASSERT_FALSE(hostId.empty());
    struct Case {
        std::string named;
        bool kept;
    };
    // A long one would make every later login too long to send; the others are no ids at all.
    const Case cases[] = {{std::string(10000, 'W'), false}, {"../../x", false}, {"%s%n", false}, {"a1b2-c3d4", true}};
    std::string expected = hostId;
    int logins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.substr(0, 20));
        Json::Value reply;
        reply["code"] = 2001;
        reply["ts"] = 1;
        reply["User_Self"]["login"]["data"]["udid"] = c.named;
        standIn.replace("User_Self", "login", JsonUtil::write(reply));
        ASSERT_TRUE(player.tap("enterBtn"));
        ++logins;
        ASSERT_TRUE(player.waitUntil([&] { return requestsOf("User_Self", "login") == logins && !Server::isBusy(); }));
        player.step();
        if (c.kept) expected = c.named;
        EXPECT_EQ(LocalData::getUDID(), expected);
        View::logout(true);
        ASSERT_TRUE(player.waitForPage(kEntryPage));
    }
    // The true login goes out with the id kept and gets in.
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitForPage(kStoryPage, Player::kLoginWait));
    std::string sent;
    for (const Json::Value& r : standIn.requests())
        if (r["mod"].asString() == "User_Self" && r["do"].asString() == "login") sent = r["udid"].asString();
    EXPECT_EQ(sent, expected);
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
    Player player(optionsFor("veteran"));
    ASSERT_TRUE(player.loginAs("veteran"));
    const std::string firstId = PNUserData::getInstance()->getId();
    std::set<int> firstHeroes;
    for (const auto& hero : PNAllHeroData::getInstance()->getAllHeros(0, 0)) firstHeroes.insert(hero->hId);
    EXPECT_GT(firstHeroes.size(), 1u);
    EXPECT_GT(PNBagData::getInstance()->getAllBag().size(), 0u);
    EXPECT_GT(PNEquipData::getInstance()->size(), 0u);
    EXPECT_FALSE(PNTreasureGroupData::getInstance()->getTreasureList().empty());
    // The campaign page fills the mission store from its reply: the first map, cleared.
    Json::Value maps;
    const int firstMap = PNMissionData::getInstance()->getAllMission().at(0)->confId;
    maps["1"]["confId"] = firstMap;
    maps["1"]["achieve"] = 1;
    maps["1"]["maxStar"] = 6;
    PNMissionData::getInstance()->getMissionDatabyJson(JsonView(maps));
    ASSERT_EQ(PNMissionData::getInstance()->getMissionInfoByConfID(firstMap)->open, 1);

    View::logout(true);
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    // Another player picks up the device and logs in through the platform.
    player.game().platform()->setAccount("journey-second");
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitForPage(kStoryPage, Player::kLoginWait));
    EXPECT_FALSE(PNUserData::getInstance()->getId().empty());
    EXPECT_NE(PNUserData::getInstance()->getId(), firstId);
    for (const auto& hero : PNAllHeroData::getInstance()->getAllHeros(0, 0))
        EXPECT_EQ(firstHeroes.count(hero->hId), 0u) << hero->hId;
    // Exactly the second account's own, as the stand-in keeps them.
    const Json::Value second = standIn.account("journey-second");
    const auto bag = PNBagData::getInstance()->getAllBag();  // hero papers are listed at 0
    EXPECT_EQ(std::count_if(bag.begin(), bag.end(), [](const auto& item) { return item->number > 0; }),
              static_cast<long>(second["stuff"].size()));
    EXPECT_EQ(PNAllHeroData::getInstance()->getAllHeros(0, 0).size(), second["heroes"].size());
    EXPECT_EQ(PNEquipData::getInstance()->size(), 0u);
    EXPECT_TRUE(PNTreasureGroupData::getInstance()->getTreasureList().empty());
    EXPECT_EQ(PNMissionData::getInstance()->getMissionInfoByConfID(firstMap)->open, 0);
    EXPECT_EQ(PNMissionData::getInstance()->getCurrentMission(), 1);
}

namespace {
/// The text of the prompt on screen; empty when none.
std::string promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}
constexpr int kFramesPerSecond = 60;
}  // namespace

TEST_F(LoginJourney, AStalledLoginPromptsAt15sGivesUpAt60sAndIgnoresTheLateReply) {
    Player player(optionsFor("journey-stalled"));
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    ASSERT_TRUE(standIn.hold("User_Self", "login"));
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitUntil([&] { return standIn.heldCount("User_Self", "login") == 1; }, Player::kDefaultWait,
                                 "the held login"));
    player.stepWhileHeld(13 * kFramesPerSecond);
    EXPECT_NE(promptText(), Server::kSlowReplyText);
    player.stepWhileHeld(3 * kFramesPerSecond);
    EXPECT_EQ(promptText(), Server::kSlowReplyText);
    EXPECT_TRUE(Server::isBusy());

    // At 60 s the login gives up with the time-out's error; the platform is logged out.
    player.stepWhileHeld(45 * kFramesPerSecond);
    EXPECT_FALSE(Server::isBusy());
    EXPECT_FALSE(GamePlatform::getInstance()->getGameEntered());
    EXPECT_EQ(promptText(), Lang::getErrorMsg(Server::kTimeout));
    EXPECT_EQ(View::currentPageTag(), kEntryPage);

    // The late reply changes nothing; a second try logs in.
    ASSERT_TRUE(standIn.release("User_Self", "login"));
    player.step(120);
    EXPECT_FALSE(GamePlatform::getInstance()->getGameEntered());
    EXPECT_TRUE(PNUserData::getInstance()->getId().empty());
    EXPECT_EQ(View::currentPageTag(), kEntryPage);
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitForPage(kStoryPage, Player::kLoginWait));
    EXPECT_EQ(requestsOf("User_Self", "login"), 2);
}

TEST_F(LoginJourney, ANewerHeroTableIsFetchedAndUsedACorruptOneOffersARetry) {
    auto tableOfVersion = [](int version, int lead) {
        auto table = JsonUtil::readFile(HeroConfig::kFile);
        EXPECT_TRUE(table && table->isArray());
        Json::Value out = *table;
        out[out.size() - 1]["version"] = version;
        out[0]["lead"] = lead;
        return Json::writeString(Json::StreamWriterBuilder(), out);
    };
    // A broken copy first: the stored table stays, the loading page offers a retry.
    ASSERT_TRUE(standIn.replaceHeroTable(R"([{"tag": 4101}, "not a hero table"])", 5));
    Player player(optionsFor("journey-tables"));
    ASSERT_TRUE(player.start());
    auto retry = [&] { return player.find<CCBUnitButton>("retryBtn"); };
    ASSERT_TRUE(player.waitUntil([&] { return retry() && retry()->isVisible(); }, Player::kDefaultWait,
                                 "the retry after a broken table"));
    EXPECT_EQ(View::currentPageTag(), 799);
    EXPECT_FALSE(engine::FileUtils::get().writableExists(HeroConfig::kDownloadedFile));
    EXPECT_EQ(HeroConfig::m_versionInNet, 5);

    // The server's table is mended: the retry fetches it, stores it and takes it into use.
    ASSERT_TRUE(standIn.replaceHeroTable(tableOfVersion(5, 9), 5));
    player.step(150);  // the failure prompts go
    ASSERT_TRUE(player.tap("retryBtn"));
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    EXPECT_EQ(HeroConfig::version(), 5);
    EXPECT_TRUE(engine::FileUtils::get().writableExists(HeroConfig::kDownloadedFile));
    ASSERT_TRUE(HeroConfig::getByTag(4101));
    EXPECT_EQ(HeroConfig::getByTag(4101)->lead, 9);
}

TEST_F(LoginJourney, NoLogLineHoldsASecret) {
    Player player(optionsFor("veteran"));
    ASSERT_TRUE(player.loginAs("veteran"));
    const std::string hashKey = Server::getHashKey();
    ASSERT_FALSE(hashKey.empty());
    const std::string session = PNUserData::getInstance()->getSessionKey();
    ASSERT_FALSE(session.empty());
    GamePlatform::getInstance()->pay(2);
    ASSERT_TRUE(player.waitUntil([&] { return requestsOf("Pay", "getPayOrderId") == 1 && !Server::isBusy(); }));
    player.step(60);  // the host's report of the payment

    const std::string signingKey = GameSettings::get().signingKey;
    const std::string password = GameSettings::get().loginPlaceholder;
    ASSERT_FALSE(signingKey.empty());
    std::size_t sent = 0;
    for (const auto& line : testing_support::LogGuard::lines()) {
        EXPECT_EQ(line.find(hashKey), std::string::npos) << line;
        EXPECT_EQ(line.find(signingKey), std::string::npos) << line;
        // The platform account's name is no secret, but the session and password never show.
        for (const std::string& secret :
             {"sessionKey=" + session, "\"sessionKey\":\"" + session, "password=" + password, "session " + session})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        if (line.find("[Server <<<]") != std::string::npos) ++sent;
    }
    EXPECT_GE(sent, 3u);  // the server list, the login and the order at least
}

TEST_F(LoginJourney, AHeroChosenAndEnteredAtOnceSendsOneChoiceAndLeavesNoCover) {
    Player player(optionsFor("journey-hasty"));
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitForPage(kStoryPage, Player::kLoginWait));
    player.step(30);
    ASSERT_TRUE(player.tap("passBtn"));
    ASSERT_TRUE(player.waitForPage(kFirstHeroPage));
    player.step(120);  // the heroes fly in and the frame drops

    // A hero is touched; enter is pressed twice while its animation still runs.
    engine::Node* area = View::currentPage()->getChildByTag(52);
    ASSERT_TRUE(area);
    const engine::Size size = area->getContentSize();
    const engine::Vec2 centre = area->getParent()->convertToWorldSpace(
        area->getPosition() + engine::Vec2(size.width * area->getScaleX(), size.height * area->getScaleY()) * 0.5f);
    player.drag(centre, centre, 1);
    ASSERT_TRUE(player.tap("enterBtn"));
    // The waiting layer swallows later taps; a second press that comes before it must not send.
    auto* avatar = dynamic_cast<CCBSceneAvatar*>(View::currentPage());
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->getChosenHero(), 4353);  // the touch chose the third hero: its cover is up
    avatar->sureBtnSelector(nullptr);
    ASSERT_TRUE(player.waitForPage(kStoryScreen));
    EXPECT_EQ(requestsOf("User_Self", "changeRole"), 1);
    // Nothing is left over the story screen: its button takes the touch.
    ASSERT_TRUE(player.tap("entry"));
    ASSERT_TRUE(player.waitForPage(kHomePage));
}

TEST_F(LoginJourney, AHeroTableOlderThanAnnouncedFailsAndTheRetryButtonTriesAgain) {
    // The server announces a table far newer than the content server has.
    standIn.replace("User", "getServerList",
                    R"({"code":2001,"ts":1,"fv":[1,999],"User":{"getServerList":{"data":{"serverList":[]}}}})");
    Player player(optionsFor("journey-table"));
    ASSERT_TRUE(player.start());
    auto retryShown = [&] {
        auto* retry = player.find<CCBUnitButton>("retryBtn");
        return retry && retry->isVisible();
    };
    ASSERT_TRUE(player.waitUntil(retryShown, Player::kDefaultWait, "the retry button"));
    EXPECT_EQ(View::currentPageTag(), 799);
    player.step(150);  // the prompts go
    const std::size_t children = View::currentPage()->getChildrenCount();
    ASSERT_TRUE(player.tap("retryBtn"));
    ASSERT_TRUE(player.waitUntil(retryShown, Player::kDefaultWait, "the retry button again"));
    EXPECT_EQ(View::currentPageTag(), 799);
    EXPECT_EQ(View::currentPage()->getChildrenCount(), children);  // one bar, not two
    EXPECT_EQ(requestsOf("User", "getServerList"), 1);
}
