// The friends model's rules over a friend list reply, and the small rules of the social pages:
// which tab a stored start tab opens, an honour's text key and the rows of a medal grid.
#include <gtest/gtest.h>

#include <json/json.h>

#include "Data/FriendsModel.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/CCBPageHomeSocialEnemy.h"
#include "Popup/CCBPagePopupMedalInFor.h"
#include "Popup/CCBPopupHomeSocialFriendMedal.h"
#include "frame/JsonUtil.h"

namespace {

// Text that does not parse marks the test as failed, but the test runs on with a null value, so an
// empty optional is not dereferenced.
Json::Value reply(const char* text) {
    std::optional<Json::Value> v = JsonUtil::parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Json::Value());
}

}  // namespace

TEST(FriendsModel, AReplyFillsCountsRowsAndWaitingBlessings) {
    // The model is one instance shared by the tests in this process, so each test parses a reply
    // of its own before it checks any count.
    FriendsModel* model = FriendsModel::getInstance();
    model->parse(JsonView(reply(R"({"blessInfo": {"dayBless": 4, "dayMaxBless": 5, "bless": 5, "maxBless": 5},
        "friendList": [
          {"userId": "7", "name": "甲", "bless": {"status": 1}, "award": {"status": 1}},
          {"userId": 8, "bless": {"status": "2"}, "award": {"status": "1"}},
          {"userId": "9", "bless": 3},
          "not a friend"
        ],
        "requestMsgNumber": 2})")));
    EXPECT_EQ(model->getFriendItemRenderers().size(), 3u) << "a record that is no object is left out";
    // Friends 7 and 8 have an award waiting, one with its status as a number and one as text;
    // friend 9 has none. Both spellings have to count.
    EXPECT_EQ(model->getIncomeBlessCount(), 2);
    EXPECT_EQ(model->getFriendApllyInfo(), 2);
    // Giving is still possible at 4 of 5, while receiving has reached 5 of 5. The two limits are
    // independent.
    EXPECT_TRUE(model->getCanGiveBless());
    EXPECT_FALSE(model->getCanReceiveBless());
    ASSERT_NE(model->findFriend("8"), nullptr) << "a numeric id is found by its text";
    EXPECT_EQ(model->findFriend("8")->getBlessState(), FriendItem::kBlessed);
    EXPECT_EQ(model->findFriend("9")->getBlessState(), 0) << "a malformed status is none";
    EXPECT_EQ(model->findFriend("7")->getUserName(), "甲");

    model->giveBless("7");
    EXPECT_EQ(model->getGiveBlessValue(), 5);
    EXPECT_FALSE(model->getCanGiveBless()) << "the day's last blessing";
    EXPECT_TRUE(model->findFriend("7")->isBlessGave());
    EXPECT_EQ(model->findFriend("7")->getJsonValue()["bless"]["status"].asInt(), FriendItem::kBlessed)
        << "the record is marked, so a new drawing shows it";
    model->giveBless("404");  // no such friend: counted, nothing marked
    EXPECT_EQ(model->getGiveBlessValue(), 6);

    // The received value rises by each id in the list, 5 + 3 = 8, but the waiting count falls by
    // each different friend, 2 - 2 = 0.
    model->receiveBless({"7", "7", "8"});
    EXPECT_EQ(model->getReceiveBlessValue(), 8);
    EXPECT_EQ(model->getIncomeBlessCount(), 0) << "a blessing removed twice counts once";
    model->removeFriendItem("9", true);
    EXPECT_EQ(model->findFriend("9"), nullptr);
    EXPECT_TRUE(model->getFriendsChanged());
}

TEST(FriendsModel, ACollectedBlessingCountsOnceWhicheverSideLoweredTheCount) {
    FriendsModel* model = FriendsModel::getInstance();
    const char* twoWaiting = R"({"blessInfo": {"dayBless": 0, "dayMaxBless": 5, "bless": 0, "maxBless": 5},
        "friendList": [{"userId": "7", "award": {"status": 1}}, {"userId": "8", "award": {"status": 1}}]})";
    // Two blessings wait after this reply. The collection takes one away, so both halves of the
    // test have to end at 1.
    model->parse(JsonView(reply(twoWaiting)));
    model->receiveBless({"7"});
    EXPECT_EQ(model->getIncomeBlessCount(), 1) << "lowered by the game alone";

    model->parse(JsonView(reply(twoWaiting)));
    model->setIncomeBlessCount(1);  // the collecting reply's envelope, applied before its handler
    // The count stands at 1 before this call, yet friend 7 is still marked as waiting. Lowering it
    // again would give 0 and lose the blessing of friend 8.
    model->receiveBless({"7"});
    EXPECT_EQ(model->getIncomeBlessCount(), 1) << "lowered by the server already";
}

TEST(SocialPages, StartTabsTextKeysAndGrids) {
    const std::vector<int> tabs = CCBPageHomeSocial::tabs();
    ASSERT_EQ(tabs, (std::vector<int>{161, 163, 165, 167}));
    struct Tab {
        int stored, index;
    };
    // The result is the position in the tab list, so 165 gives 2. A value that is not in the list
    // gives 0, even 166, which lies between two tabs.
    for (const Tab& t : {Tab{160, 0}, Tab{161, 0}, Tab{165, 2}, Tab{167, 3}, Tab{999, 0}, Tab{166, 0}})
        EXPECT_EQ(CCBPageHomeSocial::startIndex(tabs, t.stored), t.index) << t.stored;

    EXPECT_EQ(CCBPagePopupMedalInFor::textKey(2, true), "5");
    EXPECT_EQ(CCBPagePopupMedalInFor::textKey(2, false), "2");
    // Four medals fill a row and a started row counts in full: 5 gives 2 and 9 gives 3.
    for (auto [medals, rows] : {std::pair{0, 0}, {4, 1}, {5, 2}, {8, 2}, {9, 3}})
        EXPECT_EQ(CCBPopupHomeSocialFriendMedal::rowsFor(medals), rows) << medals;

    EXPECT_EQ(CCBPageHomeSocialEnemy::buttonState(3), 2);
    EXPECT_EQ(CCBPageHomeSocialEnemy::buttonState(2), 2);
    EXPECT_EQ(CCBPageHomeSocialEnemy::buttonState(1), 1);
    // A tag is the row times ten plus the status, so 12 is row 1 with status 2. The status has to
    // fit one digit: 2 * 10 + 10 would read as row 3 with status 0.
    EXPECT_EQ(CCBPageHomeSocialEnemy::statusOf(1 * 10 + 2), 2);
    // A status a server may send that no tag can hold keeps only the row's place.
    for (auto [status, tag] : {std::pair{3, 23}, {0, 20}, {10, 20}, {-1, 20}, {2147483647, 20}})
        EXPECT_EQ(CCBPageHomeSocialEnemy::tagOf(2, status), tag) << status;
}
