// The opening story as a newcomer meets it: skipped at once, watched to its first stop (the
// first-hero choice) frame by frame, its last part watched to the town, and shown with no part at
// all. The story part the stand-in keeps follows each.
#include <memory>

#include <gtest/gtest.h>

#include "Player.h"
#include "StandIn.h"
#include "Tutorial/CCBPageTutorialEnterAnimation.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/View.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr int kStoryPage = CCBPageTutorialEnterAnimation::kPageId;
constexpr int kFirstHeroPage = 794;
constexpr int kHomePage = 100;
constexpr int kBattlefield = 702;
// At 60 frames a second, the rate at which step(18) below lasts 0.3 s, this is 45 seconds: room
// for a part of the story to play through unaided.
constexpr int kStoryWait = 60 * 45;

// The player is made inside enterAs rather than with the fixture, so a test can first edit the
// account that the game will read at login.
class StoryJourney : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standIn.running()); }
    void TearDown() override { game_test::Player::stopActions(); }
    /// Starts the game as `name` and enters, up to the story.
    bool enterAs(const std::string& name) {
        Player::Options options;
        options.settingsFile = standIn.settingsFile();
        options.dataDir = standIn.gameDataDir();
        options.account = name;
        account = name;
        player = std::make_unique<Player>(options);
        // The steps stop at the first failure and the result is false, so a test must assert it
        // before using the player.
        if (!player->start() || !player->waitForPage(Player::kEntryPage, Player::kLoginWait)) return false;
        return player->tap("enterBtn") && player->waitForPage(kStoryPage, Player::kLoginWait);
    }
    static CCBPageTutorialEnterAnimation* story() {
        return dynamic_cast<CCBPageTutorialEnterAnimation*>(View::currentPage());
    }
    [[nodiscard]] int storedPart() const { return standIn.account(account)["guide"]["enterAnimation"].asInt(); }
    [[nodiscard]] static std::string shown() {
        // Gives an empty text when another page is up or the label is missing, so it can be polled
        // while pages change.
        auto* label = story() ? dynamic_cast<engine::Label*>(story()->getChildByName("textLabel")) : nullptr;
        return label ? label->getString() : std::string();
    }

    /// The account has its first hero and its name, and the story stands at `part`.
    bool namedAt(const std::string& name, int part) {
        Json::Value patch;
        patch["userInfo"]["name"] = "云游客";
        patch["guide"]["enterAnimation"] = part;
        Json::Value hero;
        for (const auto& [key, value] : {std::pair{"hId", 1}, {"confId", 4357}, {"level", 1}, {"position", 1}})
            hero[key] = value;
        patch["heroes"].append(hero);
        // A null answer means the edit did not take, and the caller sees false.
        return !standIn.editAccount(name, patch).isNull();
    }

    StandIn standIn;
    std::unique_ptr<Player> player;
    std::string account;
};

/// A story left by its skip button in one of its parts after the name.
class StorySkip : public StoryJourney, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_F(StoryJourney, SkippingLeadsToTheFirstHero) {
    ASSERT_TRUE(enterAs("skipper"));
    player->step(30);  // the first save goes out and back
    EXPECT_EQ(storedPart(), 1);
    ASSERT_TRUE(player->tap("passBtn"));
    ASSERT_TRUE(player->waitForPage(kFirstHeroPage));
    // The flag is static and outlives the page, so it can still be read here. It tells a skipped
    // story from a watched one, where it is false.
    EXPECT_TRUE(CCBPageTutorialEnterAnimation::passAnimation);
    EXPECT_EQ(storedPart(), 1) << "skipping the first part saves nothing more";
}

TEST_F(StoryJourney, TheFirstPartTypesWholeCharactersAndPlaysToTheFirstHero) {
    ASSERT_TRUE(enterAs("watcher"));
    const std::string text = Lang::getString("792", "text_movie_1");
    // A character every 0.03 s: after 0.3 s about ten of them, each whole.
    player->step(18);
    const std::string early = shown();
    EXPECT_FALSE(early.empty());
    EXPECT_LT(early.size(), text.size());
    // Comparing only the first early.size() bytes gives 0 exactly when the shown text begins the
    // full one.
    EXPECT_EQ(text.compare(0, early.size(), early), 0) << "the shown text is a prefix of the story";
    // The Chinese characters of this text take three bytes each in UTF-8, so a character cut in
    // two would leave a remainder.
    EXPECT_EQ(early.size() % 3, 0u) << "only whole characters are shown";
    const std::size_t characters = early.size() / 3;
    // 18 frames are 0.3 s, and 0.3 / 0.03 = 10. The margin of two allows for the frames in which
    // the page starts.
    EXPECT_NEAR(static_cast<double>(characters), 10.0, 2.0);
    ASSERT_TRUE(player->waitUntil([&] { return shown() == text; }, 300, "the whole first text"));
    // The pictures play by themselves, then the second text, then the first-hero choice.
    ASSERT_TRUE(player->waitForPage(kFirstHeroPage, kStoryWait));
    EXPECT_FALSE(CCBPageTutorialEnterAnimation::passAnimation);
    EXPECT_EQ(storedPart(), 1);
}

TEST_F(StoryJourney, TheLastPartPlaysToTheTownAndCompletesTheStory) {
    Json::Value patch;
    patch["userInfo"]["name"] = "云游客";
    patch["userInfo"]["pic"] = "4357";
    // The account stands at 4, and entering moves it to 5 before anything has been watched, so a
    // player who leaves during this part does not find 4 stored again.
    patch["guide"]["enterAnimation"] = 4;
    patch["guide"]["newUserGuide"] = 1024;
    Json::Value hero;
    for (const auto& [key, value] : {std::pair{"hId", 1}, {"confId", 4357}, {"level", 1}, {"position", 1}})
        hero[key] = value;
    patch["heroes"].append(hero);
    // The edit has to come before enterAs, since the story takes its part from the account as it
    // is at login.
    ASSERT_FALSE(standIn.editAccount("finisher", patch).isNull());
    ASSERT_TRUE(enterAs("finisher"));
    player->step(30);
    EXPECT_EQ(storedPart(), 5) << "the last part is saved as it starts";
    ASSERT_TRUE(player->waitForPage(kHomePage, kStoryWait));
}

TEST_F(StoryJourney, AfterTheNameTheStoryGoesOnToItsScriptedBattle) {
    Json::Value patch;
    patch["userInfo"]["name"] = "云游客";
    patch["guide"]["enterAnimation"] = 3;
    Json::Value hero;
    for (const auto& [key, value] : {std::pair{"hId", 1}, {"confId", 4357}, {"level", 1}, {"position", 1}})
        hero[key] = value;
    patch["heroes"].append(hero);
    ASSERT_FALSE(standIn.editAccount("fighter", patch).isNull());
    ASSERT_TRUE(enterAs("fighter"));
    player->step(30);
    EXPECT_EQ(storedPart(), 4) << "the battle is not fought again after a return";
    // Looks through the requests received so far for the battle's own one, so it stays true once
    // the request has come and can be polled.
    auto fought = [&] {
        for (const auto& r : standIn.requests())
            if (r["do"].asString() == "userGuideFighting") return true;
        return false;
    };
    ASSERT_TRUE(player->waitUntil(fought, kStoryWait, "the scripted battle"));
    // The request alone does not show that its reply was used; reaching the battlefield does.
    EXPECT_TRUE(player->waitForPage(kBattlefield, Player::kDefaultWait)) << "the won battle is replayed";
}

TEST_F(StoryJourney, WithNoPartThePageShowsItsFirstTextAndStays) {
    ASSERT_TRUE(enterAs("previewer"));
    player->step(30);
    // The part and the request count are taken after 30 frames, when the save made on entering is
    // already in, so it is not mistaken for one made by the page opened next.
    const int part = storedPart();
    const int requests = static_cast<int>(standIn.requests().size());
    View::toPage(kStoryPage);
    // Three seconds are enough for the first text to be typed out, and would also show a page that
    // moved on or saved late.
    player->step(60 * 3);
    EXPECT_EQ(View::currentPageTag(), kStoryPage);
    EXPECT_EQ(shown(), Lang::getString("792", "text_movie_1"));
    EXPECT_EQ(static_cast<int>(standIn.requests().size()), requests) << "nothing is saved";
    EXPECT_EQ(storedPart(), part);
}

// Runs once for each starting part. Entering saves the next part first, 4 for a start at 3 and 5
// for a start at 4, and the skip must then bring both to 6.
TEST_P(StorySkip, SkippingAfterTheNameGoesHomeAndCompletesTheStory) {
    ASSERT_TRUE(namedAt("late-skipper", GetParam()));
    ASSERT_TRUE(enterAs("late-skipper"));
    player->step(30);
    ASSERT_TRUE(player->tap("passBtn"));
    ASSERT_TRUE(player->waitForPage(kHomePage));
    // The town can be up before the save has arrived, so the stored part is read some frames
    // later.
    player->step(30);
    EXPECT_EQ(storedPart(), 6) << "a skip after the name is saved as the story's end";
    EXPECT_TRUE(CCBPageTutorialEnterAnimation::passAnimation);
}

// These are the starting parts that the scripted battle and the last part use above. The first
// part is left out because a skip there leads to the first-hero choice and leaves 1 stored.
INSTANTIATE_TEST_SUITE_P(PartsAfterTheName, StorySkip, ::testing::Values(3, 4));
