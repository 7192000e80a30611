// Module "Pve", the campaign around its fights: the map list, taxes, bought attempts and the star
// reward of a map.

#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/CampaignMaps.h"
#include "game/Stamina.h"

namespace standin {

namespace {

// Answers the campaign requests by reading the map and stage tables from the world and changing
// the account's JSON in place. Each handler that pays or charges first checks that the map or
// stage is within reach and that its own condition holds, then writes the new balance together
// with the mark that stops a repeat: a restarted tax clock, a raised attempt counter or a taken
// star award. Rules about open maps, tax clocks and stars come from CampaignMaps, so the handlers
// keep no state of their own. The registrars at the end tie the handlers to their action names.
ActionResult getList(ActionContext& context) {
    return ActionResult::ok(CampaignMaps::list(context.account(), context.world(), context.now()));
}

int cashOf(Json::Value& account) { return JsonText::toInt(account["userInfo"]["cash"]); }

/// The tax of one map: ready only once its clock has run out.
ActionResult taxes(ActionContext& context) {
    Json::Value& account = context.account();
    const int id = context.intParam("mapId");
    const Json::Value* mission = CampaignMaps::mission(context.world(), id);
    if (!mission || !CampaignMaps::open(account, context.world(), id)) return ActionResult::error(Code::kBadParameter);
    if (CampaignMaps::taxLeft(account, id, context.now()) > 0) return ActionResult::error(Code::kNotAllowed);
    // The amount depends on the stars the account holds on this map, so it is worked out at
    // collection time and not stored.
    const int cash = JsonText::toInt(CampaignMaps::starTotals(account, *mission)["cash"]);
    account["userInfo"]["cash"] = cashOf(account) + cash;
    // Without the restart taxLeft would still report a finished clock, and the next request would
    // pay the same tax again.
    CampaignMaps::restartTax(account, id, context.now());
    Json::Value data;
    // The reply carries the amount gained, not the new balance: with 1000 in hand and a tax of
    // 250, the account holds 1250 and the reply says 250. taxesAll reports its gain under "delta"
    // instead.
    data["userInfo"]["cash"] = cash;
    return ActionResult::ok(data);
}

/// Every ready tax at once, for players of the VIP level that has the privilege.
ActionResult taxesAll(ActionContext& context) {
    Json::Value& account = context.account();
    if (!CampaignMaps::canCollectAll(account)) return ActionResult::error(Code::kNotAllowed);
    int total = 0;
    for (const auto& m : context.world().missions()) {
        const int id = JsonText::toInt(m["ID"]);
        // The first closed map ends the walk, so this relies on the table listing maps in the
        // order they open. A map whose clock still runs is merely skipped and keeps its remaining
        // time.
        if (!CampaignMaps::open(account, context.world(), id)) break;
        if (CampaignMaps::taxLeft(account, id, context.now()) > 0) continue;
        total += JsonText::toInt(CampaignMaps::starTotals(account, m)["cash"]);
        CampaignMaps::restartTax(account, id, context.now());
    }
    if (total == 0) return ActionResult::error(Code::kNotAllowed);
    account["userInfo"]["cash"] = cashOf(account) + total;
    Json::Value data;
    data["delta"]["cash"] = total;
    return ActionResult::ok(data);
}

// Looks up a stage and checks that its map is open. The integer division drops the stage's own
// part of the tag and leaves the map's id. An unknown stage and a closed one both give null, which
// callers answer as a bad parameter.
const Json::Value* openStage(ActionContext& context, int tag) {
    const Json::Value* stage = context.world().stage(tag);
    if (!stage) return nullptr;
    return CampaignMaps::open(context.account(), context.world(), tag / CampaignMaps::kStagesPerMap) ? stage : nullptr;
}

ActionResult getVipStatus(ActionContext& context) {
    const int tag = context.intParam("gateConfId");
    if (!openStage(context, tag)) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    // Indexing a non-const Json::Value inserts missing members, so asking about a stage without
    // progress leaves a null entry for it in the account.
    data["vip"] = CampaignMaps::vipBlock(context.account(), context.account()["stages"][std::to_string(tag)]);
    return ActionResult::ok(data);
}

/// One more attempt at a stage with a daily limit, for ingots, while the VIP level allows more.
ActionResult buyPlayNumber(ActionContext& context) {
    const int tag = context.intParam("gateConfId");
    const Json::Value* stage = openStage(context, tag);
    // A stage whose "times" is zero or less has no attempts to sell and is refused like an unknown
    // one.
    if (!stage || JsonText::toInt((*stage)["times"]) <= 0) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    // A reference into the account, so the counter raised below is stored without writing the
    // entry back.
    Json::Value& progress = account["stages"][std::to_string(tag)];
    const Json::Value vip = CampaignMaps::vipBlock(account, progress);
    // The VIP allowance is tested before the price, so a player who has used it up gets
    // kNotAllowed whatever the ingots. Holding exactly the price is enough to buy.
    if (JsonText::toInt(vip["canBuyNumber"]) <= 0) return ActionResult::error(Code::kNotAllowed);
    const int gold = JsonText::toInt(account["userInfo"]["mcash"]);
    if (gold < CampaignMaps::kAttemptPrice) return ActionResult::error(Code::kNoGold);
    account["userInfo"]["mcash"] = gold - CampaignMaps::kAttemptPrice;
    progress["vipEnter"] = JsonText::toInt(progress["vipEnter"]) + 1;
    Json::Value data;
    // Built again after the counter has moved, because the copy taken above describes the state
    // before the purchase.
    data["vip"] = CampaignMaps::vipBlock(account, progress);
    return ActionResult::ok(data);
}

/// The map's stamina reward, once, when every stage has full stars.
ActionResult getStarAward(ActionContext& context) {
    Json::Value& account = context.account();
    const int id = context.intParam("mapId");
    const Json::Value* mission = CampaignMaps::mission(context.world(), id);
    if (!mission) return ActionResult::error(Code::kBadParameter);
    Json::Value& map = account["maps"][std::to_string(id)];
    if (!CampaignMaps::allBest(account, *mission) || JsonText::toInt(map["starAward"]) == CampaignMaps::kAwardTaken)
        return ActionResult::error(Code::kNotAllowed);
    map["starAward"] = CampaignMaps::kAwardTaken;
    // Must run before the value is read and raised; its result is dropped, so it matters here only
    // for its effect on the account. The second call, after the reward is added, supplies the
    // block for the reply.
    Stamina::info(account, Stamina::Kind::power, context.now());
    account["power"]["value"] = JsonText::toInt(account["power"]["value"]) + CampaignMaps::kStarRewardPower;
    Json::Value data;
    data["delta"]["power"] = CampaignMaps::kStarRewardPower;
    data["userInfo"]["powerInfo"] = Stamina::info(account, Stamina::Kind::power, context.now());
    return ActionResult::ok(data);
}

// These constants are constructed during static initialisation, so adding a handler takes one more
// constant here and no call elsewhere in the file.
const ActionRegistrar kGetList{"Pve", "getList", &getList};
const ActionRegistrar kTaxes{"Pve", "taxes", &taxes};
const ActionRegistrar kTaxesAll{"Pve", "taxesAll", &taxesAll};
const ActionRegistrar kGetVipStatus{"Pve", "getVipStatus", &getVipStatus};
const ActionRegistrar kBuyPlayNumber{"Pve", "buyPlayNumber", &buyPlayNumber};
const ActionRegistrar kGetStarAward{"Pve", "getStarAward", &getStarAward};

}  // namespace

}  // namespace standin
