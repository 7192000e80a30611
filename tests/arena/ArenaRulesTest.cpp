// The arena's rules that need no screen: the attempts' clock and what it shows, and the arena
// player record reading its flags by their presence.
#include <gtest/gtest.h>
#include <json/json.h>

#include "Data/PNJingjiInfo.h"
#include "Pages/PVP/ArenaAttempts.h"
#include "Pages/PVP/CCBPagePVP.h"

namespace {

ArenaAttempts attemptsOf(int count, int left, int interval) {
    Json::Value info;
    info["countNumber"] = count;
    info["leftTime"] = left;
    info["intervalTime"] = interval;
    ArenaAttempts a;
    a.take(JsonView(info));
    return a;
}

TEST(ArenaAttempts, TheClockGivesOneBackPerIntervalUpToFive) {
    struct Case {
        int count, left, interval;
        int ticks;
        int countAfter;
        const char* shown;
        bool counting;
    };
    const Case cases[] = {
        {4, 1, 600, 1, 5, "MAX", false},       // the fifth comes and the clock stops
        {7, 0, 600, 0, 7, "+2", false},        // bought ones above the cap
        {3, 65, 600, 0, 3, "00:01:05", true},  // the countdown
        {3, 2, 3700, 2, 4, "01:01:40", true},  // one back, the clock starts over
        {0, 0, 600, 0, 1, "00:10:00", true},   // a spent clock gives one at once
        {4, -5, 0, 0, 5, "MAX", false},        // a zero interval cannot run below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << "/" << c.left << "/" << c.interval);
        ArenaAttempts a = attemptsOf(c.count, c.left, c.interval);
        a.refresh();
        bool goesOn = true;
        for (int i = 0; i < c.ticks; ++i) goesOn = a.tick();
        EXPECT_EQ(a.count(), c.countAfter);
        EXPECT_EQ(a.text(), c.shown);
        EXPECT_EQ(a.counting(), c.counting);
        if (c.ticks > 0) {
            EXPECT_EQ(goesOn, c.countAfter < ArenaAttempts::kRegainCap);
        }
    }
}

TEST(ArenaAttempts, TheBlockIsKeptForThePurchaseBox) {
    Json::Value info;
    info["countNumber"] = 2;
    info["price"]["5"] = 95;
    ArenaAttempts a;
    a.take(JsonView(info));
    EXPECT_EQ(a.info()["price"]["5"].asInt(), 95);
}

TEST(PNJingjiInfo, FlagsCountByPresenceAndTheLineUpIsRead) {
    Json::Value row;
    row["userId"] = 90012;    // a number reads as its text
    row["rankId"] = 7.0;      // a real reads as its whole number
    row["isFriend"] = false;  // present, so set
    row["squelch"] = 0;
    row["hero"].append(4502);
    row["hero"].append("4201");  // text is no number here
    row["hero"].append(Json::Value(Json::objectValue));
    engine::RefPtr<PNJingjiInfo> info(PNJingjiInfo::create(JsonView(row)));
    EXPECT_EQ(info->userId, "90012");
    EXPECT_EQ(info->rankId, 7);
    EXPECT_TRUE(info->isFriend);
    EXPECT_TRUE(info->squelch);
    EXPECT_FALSE(info->isSend);
    EXPECT_FALSE(info->isSelf);
    EXPECT_EQ(info->hero, (std::vector<int>{4502, 0, 0})) << "what cannot be read counts as no hero";
}

TEST(CCBPagePVP, TheStartTabIsThePositionOfTheStoredPage) {
    EXPECT_EQ(CCBPagePVP::startIndex(410), 0);
    EXPECT_EQ(CCBPagePVP::startIndex(420), 1);
    EXPECT_EQ(CCBPagePVP::startIndex(430), 2);
    EXPECT_EQ(CCBPagePVP::startIndex(999), 0);
}

}  // namespace
