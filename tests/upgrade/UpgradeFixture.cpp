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

namespace {
// The scene outlives the test, and the engine lets go of endless actions only when their node
// stops them: stop them all, so that what remains at exit is no leak.
void stopActions(engine::Node* node) {
    node->stopAllActions();
    for (engine::Node* child : node->getChildren()) stopActions(child);
}
}  // namespace

void UpgradeFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    ASSERT_TRUE(player.loginAs(kAccount));
    player.step(150);
}

void UpgradeFixture::TearDown() {
    if (engine::Scene* scene = View::scene()) stopActions(scene);
}

bool UpgradeFixture::relogWith(const Json::Value& patch) {
    if (standIn.editAccount(kAccount, patch).isNull()) return false;
    View::logout(false);
    player.step(30);
    const std::string why = LoginRoad::enter(player.game());
    EXPECT_EQ(why, "");
    player.step(150);
    return why.empty();
}

bool UpgradeFixture::relogWithHeroes(const Json::Value& heroes) {
    Json::Value all = account()["heroes"];
    for (const auto& hero : heroes) all.append(hero);
    Json::Value patch;
    patch["heroes"] = all;
    return relogWith(patch);
}

Json::Value UpgradeFixture::storedHero(int hId, int confId, int level, int position, bool locked) {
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
    hero["chance"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 3; ++i) hero["treasureGroup"].append(0);
    return hero;
}

Json::Value UpgradeFixture::sent(const std::string& action) const {
    Json::Value out(Json::arrayValue);
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == "Hero" && r["do"].asString() == action) out.append(r);
    return out;
}

void UpgradeFixture::refuseNext(const std::string& action) {
    standIn.replace("Hero", action, R"({"code":1018,"ts":1,"fv":[1,1]})");
}

Json::Value UpgradeFixture::account() const {
    constexpr int kTries = 5;
    for (int i = 0; i < kTries; ++i) {
        Json::Value doc = standIn.account(kAccount);
        if (doc.isObject()) return doc;
    }
    ADD_FAILURE() << "the account could not be read";
    return Json::Value();
}

Json::Value UpgradeFixture::storedHeroById(int hId) const {
    const Json::Value doc = account();
    for (const auto& hero : doc["heroes"])
        if (hero["hId"].asInt() == hId) return hero;
    return Json::Value();
}

std::string UpgradeFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

bool UpgradeFixture::settleReplies() {
    return player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the replies");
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
