// The treasure grab against the stand-in, opened by its identifier: a whole set of scraps merges into
// the treasure, which leaves the strip once its last scrap is used; a set that lacks a scrap cannot
// merge, and the missing scrap's holders are listed and one is fought for it.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "Data/PNEquipData.h"
#include "Data/PNFragmentData.h"
#include "List/CCBListItem.h"
#include "LogGuard.h"
#include "Pages/Home/CCBPageHomeGrab.h"
#include "Pages/Home/CCBPageHomeGrabList.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitSelectorH.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

namespace {

constexpr int kWhole = 241;  // star 2: three scraps
constexpr int kShort = 341;  // star 3: four scraps, the third missing
constexpr int kFormationPage = 701;

int scrapOf(int treasure, int i) { return 90000 + treasure * 10 + i; }

Json::Value record(int treasure, std::initializer_list<int> counts) {
    Json::Value r;
    r["confId"] = treasure;
    int i = 0;
    for (int n : counts) {
        Json::Value s;
        s["confId"] = scrapOf(treasure, ++i);
        s["number"] = n;
        r["scrap"].append(s);
    }
    return r;
}

class GrabJourney : public BagFixture {
protected:
    void openGrab(std::initializer_list<int> wholeCounts) {
        shapeAccount([&](Json::Value& doc) {
            doc["scraps"] = Json::Value(Json::arrayValue);
            doc["scraps"].append(record(kWhole, wholeCounts));
            doc["scraps"].append(record(kShort, {2, 1, 0, 1}));
        });
        ASSERT_TRUE(login());
        grab = dynamic_cast<CCBPageHomeGrab*>(open(CCBPageHomeGrab::kPageId));
        ASSERT_NE(grab, nullptr);
        ASSERT_TRUE(answered("Treasure", "getList", 1));
        player.step(5);
    }
    int storedScrap(int treasure, int i) {
        const Json::Value stored = account();
        for (const auto& r : stored["scraps"])
            if (r["confId"].asInt() == treasure) return storedCount(r["scrap"], scrapOf(treasure, i));
        return 0;
    }
    CCBPageHomeGrab* grab = nullptr;
};

}  // namespace

TEST_F(GrabJourney, AWholeSetMergesAndItsTreasureLeavesTheStrip) {
    ASSERT_NO_FATAL_FAILURE(openGrab({1, 1, 1}));
    ASSERT_EQ(grab->getNaviBar()->getItems().size(), 2u);
    EXPECT_EQ(grab->getSelectedId(), kWhole);
    EXPECT_TRUE(grab->getMergePossible());
    const auto& places = CCBPageHomeGrab::scrapPlaces().at(2);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(grab->head(i)->isVisible()) << i;
        EXPECT_EQ(grab->head(i)->getPosition(), places.at(i));
        EXPECT_EQ(grab->head(i)->getCountIcon()->getCount(), 1);
    }
    for (int i = 4; i <= 6; ++i) EXPECT_FALSE(grab->head(i)->isVisible()) << i;

    const std::size_t pieces = PNEquipData::getInstance()->size();
    ASSERT_TRUE(player.tap("compositeBtn") && answered("Treasure", "merge", 1));
    EXPECT_EQ(lastSent("Treasure", "merge")["confId"].asString(), std::to_string(kWhole));
    EXPECT_EQ(PNEquipData::getInstance()->size(), pieces + 1) << "the treasure joins the equipment";
    ASSERT_NE(ReceiveMovie::currentInstance(), nullptr);
    EXPECT_EQ(grab->getNaviBar()->getItems().size(), 1u) << "no scrap of it is left";
    EXPECT_EQ(grab->getSelectedId(), kShort) << "the next treasure is shown";
    closeMovies();
    EXPECT_EQ(account()["equipment"].size(), PNEquipData::getInstance()->size());
    EXPECT_EQ(storedScrap(kWhole, 1), 0);
}

TEST_F(GrabJourney, ATreasureTheTablesDoNotKnowIsLeftOut) {
    constexpr int kUnknown = 999;
    shapeAccount([&](Json::Value& doc) {
        doc["scraps"] = Json::Value(Json::arrayValue);
        doc["scraps"].append(record(kUnknown, {1, 1}));
        doc["scraps"].append(record(kWhole, {1, 1, 1}));
    });
    testing_support::LogGuard::expect("treasure grab: no treasure 999");
    ASSERT_TRUE(login());
    grab = dynamic_cast<CCBPageHomeGrab*>(open(CCBPageHomeGrab::kPageId));
    ASSERT_NE(grab, nullptr);
    ASSERT_TRUE(answered("Treasure", "getList", 1));
    player.step(5);
    ASSERT_EQ(grab->getNaviBar()->getItems().size(), 1u);
    EXPECT_EQ(grab->getSelectedId(), kWhole);
    EXPECT_TRUE(grab->getMergePossible());
}

TEST_F(GrabJourney, AMissingScrapBlocksTheMergeAndIsFoughtFor) {
    ASSERT_NO_FATAL_FAILURE(openGrab({1, 1, 2}));
    ASSERT_TRUE(player.tap(grab->getNaviBar()->getItems().at(1).get()));
    player.step(5);
    ASSERT_EQ(grab->getSelectedId(), kShort);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(grab->head(i)->isVisible()) << i;
    EXPECT_FALSE(grab->head(5)->isVisible());
    EXPECT_FALSE(grab->getMergePossible());
    EXPECT_FALSE(grab->head(3)->getCountIcon() && grab->head(3)->getCountIcon()->isVisible()) << "the empty scrap";
    ASSERT_TRUE(player.tap("compositeBtn"));
    EXPECT_EQ(promptText(), grab->getLang("no_scrap"));
    EXPECT_EQ(sent("Treasure", "merge"), 0);
    player.step(150);

    ASSERT_TRUE(player.tap(grab->head(3)));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeGrabList::kPageId));
    ASSERT_TRUE(answered("Treasure", "getUserList", 1));
    player.step(kOpening);
    EXPECT_EQ(lastSent("Treasure", "getUserList")["confId"].asString(), std::to_string(scrapOf(kShort, 3)));
    auto* holders = dynamic_cast<CCBPageHomeGrabList*>(View::currentPage());
    ASSERT_NE(holders, nullptr);
    ASSERT_FALSE(holders->getItems().empty());
    CCBListItem* row = holders->getItems().front().get();
    const std::string userId = JsonView(*row->getData().get<Json::Value>())["userId"].asString();
    ASSERT_TRUE(player.tap(row->getBtn()));
    ASSERT_TRUE(player.waitForPage(kFormationPage)) << "the team is confirmed first";
    player.step(kOpening);
    ASSERT_TRUE(player.tap("enterBtn") && answered("Treasure", "snatch", 1));
    const Json::Value request = lastSent("Treasure", "snatch");
    EXPECT_EQ(request["userId"].asString(), userId);
    EXPECT_EQ(request["confId"].asString(), std::to_string(scrapOf(kShort, 3)));
    player.step(kOpening);
    // Won or lost, the store holds what the account holds.
    int held = 0;
    for (const auto& treasure : PNFragmentData::getInstance()->getAllTreasure())
        if (treasure->confId == kShort)
            if (const PNScrapInfo* scrap = treasure->scraps.find(scrapOf(kShort, 3))) held = scrap->number;
    EXPECT_EQ(held, storedScrap(kShort, 3));
}
