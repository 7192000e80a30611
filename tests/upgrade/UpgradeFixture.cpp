#include "UpgradeFixture.h"

#include <algorithm>

#include "Data/PNAllHeroData.h"
#include "LogGuard.h"
#include "LoginRoad.h"
#include "engine/Label.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/View.h"
#include "net/Server.h"

void UpgradeFixture::SetUp() {
    JourneyFixture::SetUp();
    ASSERT_TRUE(login());
}

bool UpgradeFixture::relogWith(const Json::Value& patch) {
    // A null answer to the edit ends the call before the logout, so the running session is left as
    // it was.
    if (standIn.editAccount(kAccount, patch).isNull()) return false;
    View::logout(false);
    player.step(30);
    const std::string why = LoginRoad::enter(player.game());
    EXPECT_EQ(why, "");
    player.step(150);
    return why.empty();
}

bool UpgradeFixture::relogWithHeroes(const Json::Value& heroes) {
    // The patch carries the whole list, the heroes already held first; a repeated hId is not
    // filtered out.
    Json::Value all = account()["heroes"];
    for (const auto& hero : heroes) all.append(hero);
    Json::Value patch;
    patch["heroes"] = all;
    return relogWith(patch);
}

Json::Value UpgradeFixture::heroRecord(int hId, int confId, int level, int position, bool locked) {
    Json::Value hero;
    hero["hId"] = hId;
    hero["confId"] = confId;
    hero["level"] = level;
    hero["exp"] = 0;
    hero["position"] = position;
    hero["skill"] = 1;
    hero["skill3"] = 0;
    for (const char* place : {"weapon", "clothes", "belt", "treasure"}) hero[place] = 0;
    hero["potential"] = 0;
    hero["heroSoaring"] = 0;
    hero["lock"] = locked ? 1 : 0;
    // Set outright, because a member that is only read or left alone would be null and not an
    // empty array.
    hero["chance"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 3; ++i) hero["treasureGroup"].append(0);
    return hero;
}

std::vector<int> UpgradeFixture::clientHeroIds() {
    std::vector<int> ids;
    for (const auto& hero : PNAllHeroData::getInstance()->getAllHeros(PNAllHeroData::kSortByStar, 1))
        ids.push_back(hero->hId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int> UpgradeFixture::accountHeroIds() const {
    std::vector<int> ids;
    const Json::Value doc = account();
    for (const auto& hero : doc["heroes"]) ids.push_back(hero["hId"].asInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}
