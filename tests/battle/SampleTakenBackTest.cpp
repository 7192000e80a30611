// The gallery's fight samples apply made-up replies to the player's real stores while they show;
// leaving them must leave every store as it was.
#include <gtest/gtest.h>

#include "Battle/BattleModel.h"
#include "Battle/CCBPageBattleField.h"
#include "Battle/CCBPageBattleVictory.h"
#include "Battle/SampleFightTakenBack.h"
#include "BattleFieldFixture.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "StoresSeen.h"

using battle_test::BattleField;
using game_test::StoresSeen;

namespace {

constexpr int kHomePage = 100;
constexpr int kPositionLevels[] = {1, 5, 10, 15, 20, 30};
constexpr int kHeldProp = 1102, kNewProp = 1401, kHeroFragment = ObjectConfig::getPatchTag() + 12;
constexpr int kHeldPiece = 8000;

Json::Value entry(std::initializer_list<std::pair<const char*, int>> members) {
    Json::Value v;
    for (const auto& [name, value] : members) v[name] = value;
    return v;
}

/// A player of level 12 with three team places open, a prop and a piece of equipment.
void fillStores() {
    PNUserData* user = PNUserData::getInstance();
    Json::Value info;
    info["level"] = 12;
    info["exp"] = 100;
    info["maxExp"] = 900;
    info["lead"] = 40;
    user->parseUserInfo(JsonView(info));
    Json::Value levels(Json::arrayValue);
    for (int level : kPositionLevels) levels.append(level);
    user->parsePositionConfig(JsonView(levels));
    PNBagData::getInstance()->addBag(kHeldProp, 1);
    PNEquipData::getInstance()->addEquipByJson(JsonView(entry({{"eId", kHeldPiece}, {"confId", 1001}, {"level", 3}})));
}

/// A win that touches every store a reply can: a level that opens a team place, the profile's
/// counts and box size, a new hero, a piece replacing the one held and a new one, a prop spent to
/// 0 and a new one, stones, stone and hero fragments, treasure scraps and a treasure.
Json::Value everythingReply() {
    Json::Value reply;
    reply["fightInfo"]["isWin"] = true;
    reply["fightInfo"]["process"] = Json::Value(Json::arrayValue);
    reply["star"] = 3;
    Json::Value& info = reply["userInfo"];
    info["level"] = 16;
    info["exp"] = 50;
    info["maxExp"] = 1200;
    info["lead"] = 44;
    info["cash"] = 5000;
    info["mcash"] = 70;
    info["drug"] = 9;
    info["boxMaxNumber"] = 120;
    info["powerInfo"] = entry({{"countNumber", 30}, {"maxNumber", 60}, {"number", 3}, {"leftTime", 100}});
    Json::Value& award = reply["awardInfo"];
    award["exp"] = 200;
    award["cash"] = 300;
    award["heroInfo"].append(entry({{"hId", 9001}, {"confId", 1}, {"level", 1}}));
    award["equipmentInfo"].append(entry({{"eId", kHeldPiece}, {"confId", 1001}, {"level", 4}}));
    award["equipmentInfo"].append(entry({{"eId", 8001}, {"confId", 1002}, {"level", 1}}));
    award["change"].append(entry({{"confId", kHeldProp}, {"number", -1}}));
    award["change"].append(entry({{"confId", kNewProp}, {"number", 2}}));
    award["change"].append(entry({{"confId", ObjectConfig::getStongTag()}, {"number", 3}}));
    award["change"].append(entry({{"confId", ObjectConfig::getStongTag() + 2}, {"number", 5}}));
    award["change"].append(entry({{"confId", kHeroFragment}, {"number", 4}}));
    award["change"].append(entry({{"confId", ObjectConfig::getTreasurePatch()}, {"number", 6}}));
    award["treasure"].append(entry({{"eId", 8501}, {"confId", 2101}}));
    Json::Value scraps;
    scraps["confId"] = 2101;
    scraps["scrap"].append(entry({{"confId", 3101}, {"number", 2}}));
    award["treasureInfo"].append(scraps);
    return reply;
}

}  // namespace

TEST_F(BattleField, EverythingAFightReplyChangesIsTakenBack) {
    fillStores();
    PNUserData* user = PNUserData::getInstance();
    const StoresSeen before = StoresSeen::now();
    ASSERT_EQ(user->getOpenCount(), 3);

    engine::RefPtr<SampleFightTakenBack> keeper = SampleFightTakenBack::before();
    engine::RefPtr<BattleModel> record = BattleModel::createWithValue(BattleTypes::kCampaign, everythingReply());
    ASSERT_NE(record, nullptr);
    const StoresSeen applied = StoresSeen::now();
    // Each store took its part of the reply, so that the give-back has something to do in each.
    EXPECT_EQ(user->getOpenCount(), 4);
    EXPECT_EQ(PNBagData::getInstance()->getBagInfoByID(kHeldProp)->number, 0);
    EXPECT_NE(applied.reserveHeroes, before.reserveHeroes);
    EXPECT_NE(applied.equipment, before.equipment);
    EXPECT_NE(applied.bag, before.bag);
    EXPECT_NE(applied.treasures, before.treasures);
    EXPECT_NE(applied.scraps, before.scraps);
    EXPECT_NE(applied.boxCards, before.boxCards);

    keeper->takeBack();
    EXPECT_EQ(user->getLv(), 12);
    EXPECT_EQ(user->getOpenCount(), 3) << "the place the level opened closes again";
    EXPECT_EQ(user->getStoneCount(), 0);
    EXPECT_FALSE(user->patches().contains(kHeroFragment));
    EXPECT_EQ(PNBagData::getInstance()->getBagInfoByID(kHeldProp)->number, 1);
    EXPECT_EQ(PNBagData::getInstance()->getBagInfoByID(kNewProp), nullptr);
    EXPECT_EQ(PNEquipData::getInstance()->getEquipInfoByID(kHeldPiece)->level, 3) << "the piece held, not its copy";
    EXPECT_EQ(StoresSeen::now(), before);

    keeper->takeBack();  // a second time changes nothing
    EXPECT_EQ(StoresSeen::now(), before);
}

TEST_F(BattleField, TheSampleFightIsTakenBackWhenThePageIsLeft) {
    fillStores();
    View::toPage(kHomePage);
    ASSERT_TRUE(player.waitForPage(kHomePage));
    const StoresSeen before = StoresSeen::now();

    ASSERT_NE(CCBPageBattleField::gallerySample(), nullptr);
    player.step(2);
    ASSERT_NE(page(), nullptr);
    EXPECT_NE(StoresSeen::now(), before) << "the sample's treasure is in the store while it shows";

    View::toPage(kHomePage);
    ASSERT_TRUE(player.waitForPage(kHomePage));
    EXPECT_EQ(StoresSeen::now(), before);
}

TEST_F(BattleField, ASampleFightShownOverAnotherLeavesTheStoresAsTheyWere) {
    fillStores();
    View::toPage(kHomePage);
    ASSERT_TRUE(player.waitForPage(kHomePage));
    const StoresSeen before = StoresSeen::now();

    // The result sample is made while the battlefield sample still shows, as the gallery goes.
    ASSERT_NE(CCBPageBattleField::gallerySample(), nullptr);
    player.step(2);
    ASSERT_NE(CCBPageBattleVictory::gallerySample(), nullptr);
    player.step(2);

    View::toPage(kHomePage);
    ASSERT_TRUE(player.waitForPage(kHomePage));
    EXPECT_EQ(StoresSeen::now(), before) << "the battlefield sample's treasure is gone again";
}
