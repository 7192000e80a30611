// The reward presenter over the built package: each granted thing and currency reaches the stores
// exactly once, single mode limits only what is shown, repeats are merged by count, and the movie
// keeps its presenter until the player closes it.
#include <gtest/gtest.h>

#include <limits>

#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "HomeFixture.h"
#include "LogGuard.h"
#include "Popup/BoxOpener.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitCard.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/ReceiveMovie.h"

using testing_support::LogGuard;

namespace {

// The sample prop that the replies below grant as confId 1101. It belongs with kPillName: the
// tests grant by this id and compare the shown text with that name.
constexpr int kPill = 1101;
// The names of the sample prop table.
constexpr const char* kPillName = "小还丹";
constexpr const char* kBigPillName = "大还丹";
// Frames played before the player tries to close the movie, during which the test itself holds the
// presenter only weakly.
constexpr int kMovieFrames = 120;

// Text that cannot be parsed turns into a null value instead of stopping the test, so a slip in a
// reply literal shows up later as a missing reward.
Json::Value parse(const std::string& text) { return JsonUtil::parse(text).value_or(Json::Value()); }

// A thing with no bag record counts as 0, so a test can take its starting count before the thing
// was ever granted.
int bagCount(int id) {
    PNBagInfo* info = PNBagData::getInstance()->getBagInfoByID(id);
    return info ? info->number : 0;
}

// The tests compare the stores with values read at their own start, because the stores are shared
// instances that already hold what the fixture put in.
class BoxOpenerTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        player.step(150);  // the loading page's own prompt goes
    }
    // The trailing space belongs to the expected text: the first reward's name follows it
    // directly, and each reward line ends with a line break.
    static std::string heading() { return Lang::getString("common", "receive") + " "; }
    // A missing movie and a missing label both give an empty text, so a test that must tell them
    // apart asks getMovie() itself.
    static std::string shownText(BoxOpener* opener) {
        ReceiveMovie* movie = opener->getMovie();
        return movie && movie->getLabel() ? movie->getLabel()->getString() : "";
    }
};

// Counts how often the event arrives, so that a second sending would be noticed as well as a
// missing one.
class Listener : public engine::Ref {
public:
    void heard(engine::Ref*) { ++count; }
    int count = 0;
};

}  // namespace

TEST_F(BoxOpenerTest, CurrenciesAlone) {
    PNUserData* user = PNUserData::getInstance();
    const double cash = user->getcash(), gold = user->getgold();
    const int power = user->getTotalPower();
    BoxOpener* opener = BoxOpener::create(JsonView(parse(R"({"delta": {"cash": 500}})")), false);
    EXPECT_EQ(user->getcash(), cash + 500);
    EXPECT_EQ(shownText(opener), heading() + Lang::getString("common", "cash") + " x 500\n");

    // Three amounts, of which one counts: the number 10 is granted, the text "5" is passed over,
    // and -3 neither lowers the cash nor gets a line. Cash therefore stays at the +500 of the
    // first reply.
    opener = BoxOpener::create(JsonView(parse(R"({"delta": {"power": 10, "mcash": "5", "cash": -3}})")), false);
    EXPECT_EQ(user->getTotalPower(), power + 10);
    EXPECT_EQ(user->getgold(), gold) << "a text is no amount";
    EXPECT_EQ(user->getcash(), cash + 500) << "a spent amount is not granted";
    EXPECT_EQ(shownText(opener), heading() + Lang::getString("common", "power") + " x 10\n");

    opener = BoxOpener::create(JsonView(parse(R"({"delta": {"cash": 0}, "change": []})")), false);
    EXPECT_EQ(opener->getMovie(), nullptr) << "nothing granted, nothing shown";
}

// Both replies are opened in single mode. The shown text is cut to one line, while the stores must
// receive the full reply.
TEST_F(BoxOpenerTest, SingleModeShowsTheFirstThingButEverythingReachesTheStores) {
    PNUserData* user = PNUserData::getInstance();
    const double cash = user->getcash(), gold = user->getgold();
    const int pills = bagCount(kPill);
    // The thing takes the one line ahead of the currencies: the text names 2 pills, yet 100 cash
    // and 7 gold are booked too.
    BoxOpener* opener = BoxOpener::create(
        JsonView(parse(R"({"change": [{"confId": 1101, "number": 2}], "delta": {"cash": 100, "mcash": 7}})")), true);
    EXPECT_EQ(bagCount(kPill), pills + 2);
    EXPECT_EQ(user->getcash(), cash + 100);
    EXPECT_EQ(user->getgold(), gold + 7);
    EXPECT_EQ(shownText(opener), heading() + kPillName + " x 2\n");

    // Without a thing the line falls to cash, and the gold goes unmentioned. The stores add up
    // over both replies: 100 + 100 cash and 7 + 7 gold.
    opener = BoxOpener::create(JsonView(parse(R"({"delta": {"cash": 100, "mcash": 7}})")), true);
    EXPECT_EQ(user->getcash(), cash + 200);
    EXPECT_EQ(user->getgold(), gold + 14);
    EXPECT_EQ(shownText(opener), heading() + Lang::getString("common", "cash") + " x 100\n");
}

TEST_F(BoxOpenerTest, RepeatsAreMergedByTheirCounts) {
    const int pills = bagCount(kPill);
    // The first and third records share an id, so 3 + 4 = 7 gathers in the first and the third
    // drops to 0. The record with -1 yields no reward, which leaves three of the four.
    BoxOpener* opener =
        BoxOpener::create(JsonView(parse(R"({"change": [{"confId": 1101, "number": 3}, {"confId": 1102, "number": 1},
                                      {"confId": 1101, "number": 4}, {"confId": 1103, "number": -1}]})")),
                          false);
    EXPECT_EQ(bagCount(kPill), pills + 7);
    const AwardList& rewards = opener->getRewards();
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(rewards.size(), 3U);
    EXPECT_EQ(rewards[0]->number, 7);
    EXPECT_EQ(rewards[1]->number, 1);
    EXPECT_EQ(rewards[2]->number, 0) << "a folded record stays with nothing";
    EXPECT_EQ(shownText(opener), heading() + kPillName + " x 7\n" + kBigPillName + " x 1\n");
    // With two different things to show, the movie's node is a plain sprite with the package
    // picture, not the card that a single thing gets.
    auto* picture = dynamic_cast<engine::Sprite*>(opener->getMovie()->getNode());
    ASSERT_TRUE(picture && picture->getTexture());
    EXPECT_NE(picture->getTexture()->sourcePath().find(BoxOpener::kPackagePicture), std::string::npos);
}

// Adding two counts of 2147483647 would overflow an int, so the merged reward, the bag and the
// power must each stop at that value instead of wrapping to a negative one.
TEST_F(BoxOpenerTest, CountsOutOfAllMeasureStopAtTheirLargest) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    BoxOpener* opener = BoxOpener::create(
        JsonView(parse(R"({"change": [{"confId": 1101, "number": 2147483647}, {"confId": 1101, "number": 2147483647}],
                           "delta": {"power": 2147483647}})")),
        false);
    ASSERT_FALSE(opener->getRewards().empty());
    EXPECT_EQ(opener->getRewards()[0]->number, kLargest);
    EXPECT_EQ(bagCount(kPill), kLargest);
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), kLargest);
}

TEST_F(BoxOpenerTest, AFragmentComesWithTheGourd) {
    LogGuard::expect("icon_8305.png");
    BoxOpener* opener = BoxOpener::create(JsonView(parse(R"({"change": [{"confId": 8305, "number": 1}]})")), false);
    ASSERT_NE(opener->getMovie(), nullptr);
    EXPECT_TRUE(opener->getMovie()->getWithCalabash());
    // Stays null if no child of the node is a card, and the assertion after the loop then ends the
    // test before the card is used.
    CCBUnitCard* card = nullptr;  // the gourd holds the card
    for (engine::Node* child : opener->getMovie()->getNode()->getChildren())
        if (auto* found = dynamic_cast<CCBUnitCard*>(child)) card = found;
    ASSERT_NE(card, nullptr) << "a thing is shown on the shared card";
    EXPECT_EQ(card->getRimNumber(), 3);
}

TEST_F(BoxOpenerTest, AHeroAndAnItemAreShownOnTheSharedCard) {
    BoxOpener* opener = BoxOpener::create(JsonView(parse(R"({"change": [{"confId": 1102, "number": 1}]})")), true);
    auto* card = dynamic_cast<CCBUnitCard*>(opener->getMovie()->getNode());
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(opener->getMovie()->getWithCalabash());
    EXPECT_EQ(card->getRimNumber(), 3) << "the item's star";
    EXPECT_FALSE(card->getNameLabel()->isVisible());
    ASSERT_NE(card->getImage(), nullptr);

    // A hero arrives under heroInfo, with an hId of its own beside the confId. The card is fetched
    // again because each opener has its own movie.
    opener = BoxOpener::create(JsonView(parse(R"({"heroInfo": [{"hId": 9101, "confId": 4301, "level": 1}]})")), true);
    card = dynamic_cast<CCBUnitCard*>(opener->getMovie()->getNode());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->getTypeIcon()->isVisible());
    EXPECT_FALSE(card->getNameLabel()->isVisible());
    EXPECT_EQ(card->getLevelLabel()->getString(), "1");
    // The plate's tag carries the star as an offset from kLevelPlateTag, so three stars give the
    // base plus 3.
    EXPECT_EQ(card->getLevelPlate()->getTag(), CCBUnitCard::kLevelPlateTag + 3) << "the hero's configured star";
}

TEST_F(BoxOpenerTest, TheMovieKeepsItsPresenterUntilThePlayerClosesIt) {
    // Has to follow SetUp, which sets the step to 200 through fillStores.
    TutorialManager::getInstance()->setTotalStepIndex(105);  // the player guide still runs
    auto* listener = engine::makeWith<Listener>();
    // A reference held by the test keeps the listener alive over the stepped frames, so its count
    // can still be read at the end.
    engine::RefPtr<Listener> keepListener = listener;
    Event::add(listener, &Listener::heard, BoxOpener::kGuideEvent);
    const double cash = PNUserData::getInstance()->getcash();

    // The weak pointer adds no owner. That makes opener.get() a true test of whether something
    // else still holds the presenter, first while the movie plays and then after it is closed.
    engine::WeakPtr<BoxOpener> opener = BoxOpener::create(JsonView(parse(R"({"delta": {"cash": 50}})")), false);
    player.step(kMovieFrames);
    ASSERT_TRUE(opener.get()) << "the movie holds it";
    ReceiveMovie* movie = opener->getMovie();
    ASSERT_NE(movie, nullptr);
    ASSERT_TRUE(player.tap(movie->getBtn()));
    player.step(2);
    EXPECT_EQ(listener->count, 1);
    EXPECT_FALSE(opener.get()) << "closed, the presenter goes";
    // Read only after the close, so a second grant made on closing would show up as +100.
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash + 50) << "once, however the movie ends";
    // Taken off before keepListener goes out of scope, so that Event is not left with a listener
    // this test has let go.
    Event::remove(listener);
}
