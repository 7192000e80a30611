#include <gtest/gtest.h>

#include <limits>

#include "Data/FriendsModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNMissionData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "Data/PlayerStores.h"
#include "Data/RealmsModel.h"
#include "LogGuard.h"
#include "NetFixture.h"
#include "frame/JsonUtil.h"

namespace {
// The text must be valid JSON, as the parse result is dereferenced unchecked. In
// JsonView(json(...)) the value is a temporary that lives until the end of the full statement,
// long enough for the call it is passed to.
Json::Value json(const std::string& text) { return *JsonUtil::parse(text); }
}  // namespace

class Stores : public NetFixture {};

TEST_F(Stores, BagRewardsMoveTheProfilesSideCounts) {
    auto* user = PNUserData::getInstance();
    // The starting values tell setting from adding: 1603 goes from 7 to 2, not to 9, while the
    // treasure patches go from 1 to 6 through the 5 of item 2801.
    user->setStongPatchCount(1603, 7);
    user->setTreasurePatchCount(1);
    const Json::Value rewards = json(R"([{"confId": 1101, "number": 3}, {"confId": 2801, "number": 5},
        {"confId": 1603, "number": 2}, {"confId": 8101, "number": 4}, {"confId": 1600, "number": 2},
        {"confId": 1102, "number": 0}])");
    AwardList awards;
    PNBagData::getInstance()->addBagsByJson(JsonView(rewards), &awards);
    EXPECT_EQ(user->getTreasurePatchCount(), 6);
    EXPECT_EQ(user->getStonePatchCount(1603), 2);  // set, not added
    EXPECT_EQ(user->getPatchCount(8101), 4);
    EXPECT_EQ(user->getStoneCount(), 2);
    EXPECT_EQ(awards.size(), 5u);  // no award for the zero
    // The entry with number 0 earns no award but still creates a bag record.
    ASSERT_NE(PNBagData::getInstance()->getBagInfoByID(1102), nullptr);

    struct Case {
        const char* delta;
        int confId;
        int expected;  // -1: gone
    };
    // The rows run in order on one bag: 1101 goes from 3 to 2, and then to 0, which removes the
    // record. A change for 4242, which the bag does not hold, creates nothing.
    for (const Case& c :
         {Case{R"({"confId": 1101, "number": -1})", 1101, 2}, Case{R"({"confId": 1101, "number": -2})", 1101, -1},
          Case{R"({"confId": 4242, "number": 5})", 4242, -1}}) {
        PNBagData::getInstance()->updateBagDatabyJson(JsonView(json(c.delta)));
        const PNBagInfo* item = PNBagData::getInstance()->getBagInfoByID(c.confId);
        EXPECT_EQ(item ? item->number : -1, c.expected) << c.delta;
    }
    // A change out of all measure stops the count at its largest, whichever way it comes.
    PNBagData::getInstance()->addBag(1101, 5);
    // 5 plus the largest int does not fit in an int, where signed overflow is undefined, so the
    // sum has to be limited before it is stored.
    PNBagData::getInstance()->addBag(1101, std::numeric_limits<int>::max());
    EXPECT_EQ(PNBagData::getInstance()->getBagInfoByID(1101)->number, std::numeric_limits<int>::max());
    PNBagData::getInstance()->updateBagDatabyJson(JsonView(json(R"({"confId": 1101, "number": 2147483647})")));
    EXPECT_EQ(PNBagData::getInstance()->getBagInfoByID(1101)->number, std::numeric_limits<int>::max());
    // The three counts already stand at 6, 4 and 2, so adding the largest int would overflow each
    // of them.
    const Json::Value huge = json(R"([{"confId": 2801, "number": 2147483647}, {"confId": 8101, "number": 2147483647},
        {"confId": 1600, "number": 2147483647}])");
    PNBagData::getInstance()->addBagsByJson(JsonView(huge), nullptr);
    EXPECT_EQ(user->getTreasurePatchCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(user->getPatchCount(8101), std::numeric_limits<int>::max());
    EXPECT_EQ(user->getStoneCount(), std::numeric_limits<int>::max());
}

TEST_F(Stores, FurnaceChangesMoveDrugAndFragmentsWithinWhatACountHolds) {
    auto* user = PNUserData::getInstance();
    user->setDrug(500);
    user->setPatchCount(8101, 3);
    user->addDrug(-200);
    EXPECT_EQ(user->getDrug(), 300);
    const Json::Value changes = json(R"([{"confId": 8101, "number": -2}, {"confId": 8302, "number": 4}])");
    // The returned ids follow the order of the changes. 8101 goes from 3 to 1, and 8302, not held
    // before, starts from 0 and reaches 4.
    EXPECT_EQ(user->movePatches(JsonView(changes)), (std::vector<int>{8101, 8302}));
    EXPECT_EQ(user->getPatchCount(8101), 1);
    EXPECT_EQ(user->getPatchCount(8302), 4);
    // A sale answered with changes out of all measure stops each count at its largest or smallest.
    user->addDrug(std::numeric_limits<int>::max());
    EXPECT_EQ(user->getDrug(), std::numeric_limits<int>::max());
    // Starts below zero on purpose: from 0 the sum would be exactly the smallest int and nothing
    // would overflow.
    user->setDrug(-5);
    user->addDrug(std::numeric_limits<int>::min());
    EXPECT_EQ(user->getDrug(), std::numeric_limits<int>::min());
    user->movePatches(JsonView(json(R"([{"confId": 8302, "number": 2147483647}])")));
    EXPECT_EQ(user->getPatchCount(8302), std::numeric_limits<int>::max());
}

TEST_F(Stores, ProfileDeltasAndTeamPositions) {
    auto* user = PNUserData::getInstance();
    // Each number is the level that opens one more position. Level 29 has reached 1, 5, 10, 15 and
    // 20, so five are open; level 0 has reached none but still gets one.
    user->parsePositionConfig(JsonView(json("[1, 5, 10, 15, 20, 30]")));
    struct Case {
        int level, open;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{5, 2}, Case{29, 5}, Case{30, 6}, Case{99, 6}})
        EXPECT_EQ(user->getPosition(c.level), c.open) << c.level;
    user->parseUserInfo(JsonView(json(R"({"point": 12, "level": 12, "openBoxMcash": [10, 20]})")));
    user->parseUserInfo(JsonView(json(R"({"level": 21, "openBoxMcash": [30], "point": null})")));
    EXPECT_EQ(user->getpoint(), 12);  // absent or null: unchanged
    // The second profile raised the level to 21, which reaches the first five of the six
    // thresholds.
    EXPECT_EQ(user->getOpenCount(), 5);
    EXPECT_EQ(user->openBoxMcash, std::vector<int>{30});  // replaced, not grown
    user->parseStongPatch(JsonView(json(R"([{"confId": 1601, "number": 3}])")));
    EXPECT_EQ(user->getStonePatchCount(1602), 0);
    EXPECT_EQ(user->checkStondCount(), 1);
}

TEST_F(Stores, HeroesSortMissingConfigurationsAsZeroAndGuardSlots) {
    auto* heroes = PNAllHeroData::getInstance();
    // 999999 has no configuration, so hero 2 must sort last in spite of having the highest level.
    heroes->getUnBattleHeroDatabyJson(JsonView(json(R"([
        {"hId": 1, "confId": 4101, "level": 30}, {"hId": 2, "confId": 999999, "level": 50},
        {"hId": 3, "confId": 4399, "level": 1}, {"hId": 4, "confId": 4301, "level": 40}])")));
    std::vector<int> ids;
    for (auto& h : heroes->getAllHeros(PNAllHeroData::kSortByStar, PNAllHeroData::kDescending)) ids.push_back(h->hId);
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 1, 2}));  // 4399 leads the star-3 run; the unknown hero counts 0
    // The reserve's order by star and level holds a level a server sent as the largest number.
    heroes->getUnBattleHeroDatabyJson(JsonView(json(R"([
        {"hId": 5, "confId": 4101, "level": 2147483647}, {"hId": 6, "confId": 4301, "level": 40}])")));
    ASSERT_EQ(heroes->getunEmbattleHeros().size(), 2u);
    EXPECT_EQ(heroes->getunEmbattleHeros()[0]->hId, 5);
    // Loading the reserve replaces it, as the size of 2 above shows, so the first four heroes are
    // loaded again for the steps below.
    heroes->getUnBattleHeroDatabyJson(JsonView(json(R"([
        {"hId": 1, "confId": 4101, "level": 30}, {"hId": 2, "confId": 999999, "level": 50},
        {"hId": 3, "confId": 4399, "level": 1}, {"hId": 4, "confId": 4301, "level": 40}])")));

    PNHeroDescInfo* hero = heroes->getHeroInfobyID(1);
    // The store hands out a raw pointer; this reference keeps the card alive past the logout at
    // the end.
    engine::RefPtr<PNHeroDescInfo> kept = hero;
    PNTreasureGroupData::getInstance()->setTreasureDataByJson(
        JsonView(json(R"([{"eId": 9, "confId": 2101, "hId": 0}])")));
    // Two empty slots make 0 and 1 the valid positions, so 5 and -1 fall outside on either side.
    hero->treasureGroup = {0, 0};
    heroes->addTreasureInHero(hero, 5, 9);  // out of range: nothing
    heroes->addTreasureInHero(hero, -1, 9);
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(9)->hId, 0);
    heroes->addTreasureInHero(hero, 1, 9);
    // Equipping changes both sides: the slot names the treasure, and the treasure names its hero.
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(9)->hId, 1);
    heroes->removeTreasureInHero(hero, 1);
    EXPECT_EQ(hero->treasureGroup[1], 0);

    // A card in both lists goes from both.
    heroes->getBattleHeroDatabyJson(JsonView(json(R"([{"hId": 4, "confId": 4301, "position": 1}])")), true);
    heroes->removeHeroById(4);
    EXPECT_TRUE(heroes->getEmbattleHeros().empty());
    EXPECT_EQ(heroes->getHeroInfobyID(4), nullptr);

    PlayerStores::logout();
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(1), nullptr);
    EXPECT_EQ(kept->confId, 4101);  // a kept card outlives the store
}

TEST_F(Stores, EquipmentFiltersByKindAndAttribute) {
    auto* equip = PNEquipData::getInstance();
    equip->getEquipDatabyJson(JsonView(json(R"([{"eId": 1, "confId": 999999}])")));
    EXPECT_EQ(equip->getAllEquipByType(0, 0).size(), 1u);  // unknown kind 0 is kept by "every kind but 4"
    EXPECT_EQ(equip->getAllEquipByType(1, 0).size(), 0u);
    // Registered before the lookup, whose unknown id 77 leads to this message and a null result.
    testing_support::LogGuard::expect("无装备");
    EXPECT_EQ(equip->getEquipInfoByID(77), nullptr);
}

TEST_F(Stores, MissionsTakeTheHighestMapPresentAndHalveTheStars) {
    auto* missions = PNMissionData::getInstance();
    ASSERT_GE(missions->getAllMission().size(), 3u);
    // The id comes from the configuration, so the reply names a copy that really belongs to
    // mission 1.
    const int firstCopy = missions->getMissionInfoByConfID(1)->copies[0]->confId;
    const std::string reply = R"({"1": {"confId": 1, "currStar": 5, "maxStar": 24, "gate": {")" +
                              std::to_string(firstCopy) + R"(": {"star": 3}}}, "3": {"confId": 3}})";
    missions->getMissionDatabyJson(JsonView(json(reply)));
    // Mission 2 is missing from the reply, so the current mission is the highest key present and
    // not a count of entries.
    EXPECT_EQ(missions->getCurrentMission(), 3);
    const PNMissionInfo* first = missions->getMissionInfoByConfID(1);
    // Halving 5 is an integer division and gives 2.
    EXPECT_EQ(first->currStar, 2);
    // A copy named under gate is opened; the next one is not named and stays closed.
    EXPECT_EQ(first->copies[0]->open, 1);
    EXPECT_EQ(first->copies[1]->open, 0);
}

TEST_F(Stores, ServerListPicksHotOrLastOrFirst) {
    struct Case {
        const char* reply;
        int picked, hot, last;  // server ids, 0: none
    };
    // Status 4 makes server 2 hot, and it is picked ahead of server 1, the last one used. In the
    // second row nowServer 9 is not in the list, so there is no last server and the first entry,
    // 5, is picked.
    const Case cases[] = {
        {R"({"nowServer": 1, "serverList": [{"serverId": 1}, {"serverId": 2, "serverStatus": 4}]})", 2, 2, 1},
        {R"({"nowServer": 9, "serverList": [{"serverId": 5}, {"serverId": 6}]})", 5, 0, 0},
        {R"({"serverList": []})", 0, 0, 0},
    };
    auto* realms = RealmsModel::getInstance();
    auto id = [](const RealmItemVO* r) { return r ? r->serverId : 0; };
    for (const auto& c : cases) {
        // The same singleton serves every row, so the previous row's choice is cleared first.
        realms->reset();
        realms->parse(JsonView(json(c.reply)));
        EXPECT_EQ(id(realms->getPickedItem()), c.picked) << c.reply;
        EXPECT_EQ(id(realms->getHotItem()), c.hot) << c.reply;
        EXPECT_EQ(id(realms->getLastItem()), c.last) << c.reply;
    }
    realms->pickRealmAt(7);  // out of range: ignored
    EXPECT_EQ(realms->getPickedItem(), nullptr);
}

TEST_F(Stores, FriendsWaitingToBlessCountWhetherTheStatusIsANumberOrText) {
    auto* friends = FriendsModel::getInstance();
    // Only a and b count: the number 1 and the text "1" match, while "2", "1x", a missing status
    // and an award that is not an object do not. All six friends are still listed.
    friends->parseFriends(JsonView(json(R"([
        {"userId": "a", "award": {"status": 1}}, {"userId": "b", "award": {"status": "1"}},
        {"userId": "c", "award": {"status": "2"}}, {"userId": "d", "award": {"status": "1x"}},
        {"userId": "e", "award": {}}, {"userId": "f", "award": "1"}])")));
    EXPECT_EQ(friends->getFriendItemRenderers().size(), 6u);
    EXPECT_EQ(friends->getIncomeBlessCount(), 2);
}
