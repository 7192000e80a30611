// Module "Pve": the campaign's stage fights (played out, or swept when already won).

#include <algorithm>
#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/CampaignMaps.h"
#include "game/FightSimulator.h"
#include "game/HeroCards.h"
#include "game/PlayerLevel.h"
#include "game/Stamina.h"
#include "game/Stuff.h"

namespace standin {

namespace {

constexpr int kStagesPerMap = 100;
constexpr int kFoeCount = 3;
/// The guide position at which the player guide is over.
constexpr int kGuideOver = 200;
/// How much weaker than a stage defender the guide's lone defender is.
constexpr int kGuideFoeWeakness = 10;
constexpr int kFoeHIdBase = 9000;
constexpr int kBossKindNamed = 4;
/// Half-stars: a win with nobody lost is three whole stars.
constexpr int kBestStar = 6;
constexpr int kStarPerLoss = 1;
constexpr int kStageCashPerStar = 10;
/// Winning this stage gives the player a pet, so the pet page opens.
constexpr int kPetStage = 205;
constexpr int kDropCount = 1;
constexpr int kTreasureFragment = 2801;

FightSimulator::Team ownTeam(ActionContext& context) {
    FightSimulator::Team team;
    for (const auto& stored : context.account()["heroes"]) {
        const int position = JsonText::toInt(stored["position"]);
        if (position < 1 || position > 6) continue;
        team.fighters.push_back(HeroCards::fighterOf(HeroCards::describe(context.world(), stored)));
    }
    return team;
}

// The stage's defenders: heroes of the table picked by the stage, a level that grows with the map, and
// the stage's boss on slot 1 when it has one.
FightSimulator::Team foeTeam(const World& world, int tag, const Json::Value& stage) {
    FightSimulator::Team team;
    const int level = std::max(1, tag / kStagesPerMap * 3 + tag % kStagesPerMap);
    const auto& heroes = world.heroes();
    auto it = heroes.begin();
    if (heroes.empty()) return team;
    std::advance(it, tag % static_cast<int>(heroes.size()));
    const int boss = JsonText::toInt(stage["boss"]);
    for (int slot = 1; slot <= kFoeCount; ++slot) {
        const int confId = slot == 1 && boss && world.hero(boss) ? boss : it->first;
        Json::Value card = HeroCards::describe(world, HeroCards::stored(kFoeHIdBase + slot, confId, level, slot));
        FightSimulator::Fighter f = HeroCards::fighterOf(card);
        if (slot == 1 && boss) f.boss = kBossKindNamed;
        team.fighters.push_back(f);
        if (++it == heroes.end()) it = heroes.begin();
    }
    return team;
}

int starOf(const Json::Value& fight, int ownCount) {
    std::vector<int> dead;
    for (const auto& round : fight["process"]) {
        for (const auto& step : round) {
            for (const auto& id : step[4]) dead.push_back(id.asInt());
        }
    }
    int lost = 0;
    for (const auto& hero : fight["pkHero"]["first"]) {
        lost += std::count(dead.begin(), dead.end(), hero["hId"].asInt()) > 0 ? 1 : 0;
    }
    return std::max(1, kBestStar - kStarPerLoss * std::min(lost, ownCount));
}

Json::Value starTotals(Json::Value& account, const World& world, int mapIndex) {
    Json::Value totals;
    int current = 0, maximum = 0;
    for (const auto& mission : world.missions()) {
        if (JsonText::toInt(mission["ID"]) != mapIndex) continue;
        for (const auto& copy : mission["COPIES"]) {
            current += JsonText::toInt(account["stages"][std::to_string(copy.asInt())]["star"]);
            maximum += kBestStar;
        }
    }
    totals["currStar"] = current;
    totals["maxStar"] = maximum;
    totals["cash"] = current * kStageCashPerStar;
    return totals;
}

// The stage's drops, one of each, into the bag (a treasure fragment also into its count), listed as the
// victory page reads a reward.
void grantDrops(Json::Value& account, const World& world, const Json::Value& stage, Json::Value& award) {
    award["change"] = Json::Value(Json::arrayValue);
    for (const auto& drop : stage["reward"]) {
        const int confId = JsonText::toInt(drop);
        if (world.prop(confId) == nullptr) continue;
        Stuff::addListed(account["stuff"], confId, kDropCount, award["change"]);
        if (confId == kTreasureFragment)
            account["treasurePatch"] = JsonText::toInt(account["treasurePatch"]) + kDropCount;
    }
}

void grantWin(ActionContext& context, const Json::Value& stage, Json::Value& data) {
    Json::Value& user = context.account()["userInfo"];
    const int levelBefore = JsonText::toInt(user["level"], 1);
    const int cash = JsonText::toInt(stage["cash"]);
    const int exp = JsonText::toInt(stage["exp"]);
    user["cash"] = JsonText::toInt(user["cash"]) + cash;
    int level = JsonText::toInt(user["level"], 1);
    int total = JsonText::toInt(user["exp"]) + exp;
    while (total >= HeroCards::maxExp(level)) total -= HeroCards::maxExp(level++);
    user["level"] = level;
    user["exp"] = total;
    // A new level fills the stamina up to the new level's cap.
    if (level > levelBefore) {
        Json::Value& power = context.account()["power"];
        power["value"] = std::max(JsonText::toInt(power["value"]), Stamina::cap(Stamina::Kind::power, level));
        power["at"] = static_cast<Json::Int64>(context.now());
    }
    data["awardInfo"]["cash"] = cash;
    data["awardInfo"]["exp"] = exp;
    grantDrops(context.account(), context.world(), stage, data["awardInfo"]);
}

ActionResult fighting(ActionContext& context) {
    const int tag = context.intParam("gateConfId");
    const Json::Value* stage = context.world().stage(tag);
    if (!stage) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    Json::Value& progress = account["stages"][std::to_string(tag)];
    const bool raid = context.param("isRaids") == "1";
    const int limit = JsonText::toInt((*stage)["times"]);
    const int enters = JsonText::toInt(progress["enter"]);
    if (raid && JsonText::toInt(progress["star"]) == 0) return ActionResult::error(Code::kNotAllowed);
    if (limit > 0 && enters >= limit + JsonText::toInt(progress["vipEnter"]))
        return ActionResult::error(Code::kNotAllowed);
    const int cost = JsonText::toInt((*stage)["power"]);
    Stamina::info(account, Stamina::Kind::power, context.now());
    if (JsonText::toInt(account["power"]["value"]) < cost) return ActionResult::error(Code::kNotAllowed);

    FightSimulator::Team own = ownTeam(context);
    if (own.fighters.empty()) return ActionResult::error(Code::kNotAllowed);
    const auto seed = FightSimulator::seedOf({static_cast<std::uint64_t>(JsonText::toInt(account["playerId"])),
                                              static_cast<std::uint64_t>(tag),
                                              static_cast<std::uint64_t>(JsonText::toInt(progress["fights"]))});
    FightSimulator::Team foes = foeTeam(context.world(), tag, *stage);
    // An account set up for the player guide meets a lone defender while the guide runs.
    const Json::Value& guide = account["guide"];
    if (guide["guidedFights"].asBool() && JsonText::toInt(guide["newUserGuide"]) < kGuideOver &&
        !foes.fighters.empty()) {
        foes.fighters.resize(1);
        FightSimulator::Fighter& lone = foes.fighters.front();
        lone.hp = std::max(1, lone.hp / kGuideFoeWeakness);
        lone.attack = std::max(1, lone.attack / kGuideFoeWeakness);
        lone.defense = 0;
        lone.skills.clear();
    }
    Json::Value fight = FightSimulator::simulate(own, foes, seed);
    progress["fights"] = JsonText::toInt(progress["fights"]) + 1;

    Json::Value data;
    const bool win = raid || fight["isWin"].asBool();
    if (!raid) data["fightInfo"] = fight;
    data["star"] =
        raid ? JsonText::toInt(progress["star"]) : (win ? starOf(fight, static_cast<int>(own.fighters.size())) : 0);
    if (win) {
        account["power"]["value"] = JsonText::toInt(account["power"]["value"]) - cost;
        progress["enter"] = enters + 1;
        progress["star"] = std::max(JsonText::toInt(progress["star"]), data["star"].asInt());
        grantWin(context, *stage, data);
        if (tag == kPetStage) account["petOpen"] = 1;
    }
    const int mapIndex = tag / kStagesPerMap;
    data["pveStar"] = starTotals(account, context.world(), mapIndex);
    // The whole map list, so the game sees the next stage and a newly opened map.
    data["mapsInfo"] = CampaignMaps::list(account, context.world(), context.now());
    data["vip"] = CampaignMaps::vipBlock(account, progress);
    data["fairyCoaching"] = 0;
    data["userInfo"] = account["userInfo"];
    PlayerLevel::complete(data["userInfo"]);
    data["userInfo"]["powerInfo"] = Stamina::info(account, Stamina::Kind::power, context.now());
    return ActionResult::ok(data);
}

const ActionRegistrar kFighting{"Pve", "fighting", &fighting};

}  // namespace

}  // namespace standin
