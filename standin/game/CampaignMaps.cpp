/*
 * Works out the campaign state from two inputs: the stage stars kept in the account and the
 * mission table of the world. Nearly everything rests on the stars of single stages: they decide
 * how far a map is cleared, that decides whether the next map opens, and their sum sets the tax.
 * The tax clock is the one thing written here; the rest is recomputed on each call. The list walks
 * the table in order and combines these pieces for each open map.
 */
#include "game/CampaignMaps.h"

#include <algorithm>
#include <string>

#include "core/JsonText.h"
#include "core/World.h"

namespace standin {

namespace {

// The account is const, so reading a missing member yields null instead of adding it. The shared
// empty object lets the function return a reference that stays valid even when the stage has no
// record, and callers can index it without a check.
const Json::Value& progressOf(const Json::Value& account, int tag) {
    static const Json::Value kNone(Json::objectValue);
    const Json::Value& stages = account["stages"];
    if (!stages.isObject()) return kNone;
    const Json::Value& found = stages[std::to_string(tag)];
    return found.isObject() ? found : kNone;
}

int starOf(const Json::Value& account, int tag) { return JsonText::toInt(progressOf(account, tag)["star"]); }

Json::Value gateOf(const Json::Value& account, int tag) {
    const Json::Value& progress = progressOf(account, tag);
    Json::Value gate;
    gate["star"] = JsonText::toInt(progress["star"]);
    gate["enter"] = JsonText::toInt(progress["enter"]);
    gate["vipEnter"] = JsonText::toInt(progress["vipEnter"]);
    return gate;
}

}  // namespace

// The result points at the table's own record, not at a copy, so it must not be kept longer than
// the table.
const Json::Value* CampaignMaps::mission(const World& world, int id) {
    for (const auto& m : world.missions()) {
        if (JsonText::toInt(m["ID"]) == id) return &m;
    }
    return nullptr;
}

int CampaignMaps::achieve(const Json::Value& account, const Json::Value& mission) {
    int cleared = 0;
    for (const auto& copy : mission["COPIES"]) {
        // Counting stops at the first stage without stars, so later ones don't help: stars 6, 3,
        // 0, 5 give 2.
        if (starOf(account, copy.asInt()) <= 0) break;
        ++cleared;
    }
    return cleared;
}

bool CampaignMaps::finished(const Json::Value& account, const Json::Value& mission) {
    // A mission with an empty "COPIES" counts as finished, since 0 equals 0, and so does not block
    // the map after it.
    return achieve(account, mission) == static_cast<int>(mission["COPIES"].size());
}

bool CampaignMaps::allBest(const Json::Value& account, const Json::Value& mission) {
    for (const auto& copy : mission["COPIES"]) {
        if (starOf(account, copy.asInt()) < kBestStar) return false;
    }
    return true;
}

bool CampaignMaps::open(const Json::Value& account, const World& world, int id) {
    const auto& missions = world.missions();
    for (Json::ArrayIndex i = 0; i < missions.size(); ++i) {
        if (JsonText::toInt(missions[i]["ID"]) != id) continue;
        // Only the direct predecessor in table order is checked, whatever the ids are. An id the
        // table lacks falls through to false.
        return i == 0 || finished(account, missions[i - 1]);
    }
    return false;
}

Json::Value CampaignMaps::starTotals(const Json::Value& account, const Json::Value& mission) {
    int current = 0;
    int maximum = 0;
    for (const auto& copy : mission["COPIES"]) {
        current += starOf(account, copy.asInt());
        maximum += kBestStar;
    }
    Json::Value totals;
    totals["currStar"] = current;
    totals["maxStar"] = maximum;
    // Three stages with 6, 4 and 0 give 10 of 18 and a tax of 100.
    totals["cash"] = current * kTaxPerStar;
    return totals;
}

int CampaignMaps::taxLeft(Json::Value& account, int id, std::int64_t now) {
    Json::Value& map = account["maps"][std::to_string(id)];
    // The first call for a map starts a full wait and returns 7200. This is why the account is not
    // const here.
    if (!map.isMember("taxAt")) map["taxAt"] = static_cast<Json::Int64>(now + kTaxSeconds);
    // A "taxAt" that is not a number counts as due now.
    const std::int64_t at = map["taxAt"].isNumeric() ? map["taxAt"].asInt64() : now;
    return static_cast<int>(std::max<std::int64_t>(0, at - now));
}

void CampaignMaps::restartTax(Json::Value& account, int id, std::int64_t now) {
    // The new wait runs from now and not from the old due time, so a long overdue tax does not
    // pile up.
    account["maps"][std::to_string(id)]["taxAt"] = static_cast<Json::Int64>(now + kTaxSeconds);
}

Json::Value CampaignMaps::vipBlock(const Json::Value& account, const Json::Value& progress) {
    const int vipLevel = JsonText::toInt(account["userInfo"]["vipLevel"]);
    const int bought = JsonText::toInt(progress["vipEnter"]);
    Json::Value vip;
    vip["mcash"] = kAttemptPrice;
    vip["haveBuyPlayNumber"] = bought;
    vip["maxNumber"] = 1 + vipLevel;
    vip["nextLevelMaxNumber"] = 2 + vipLevel;
    // At VIP level 2 with one bought, the maximum is 3 and 2 are left; the floor keeps the number
    // from going negative if more were bought than the level allows.
    vip["canBuyNumber"] = std::max(0, 1 + vipLevel - bought);
    return vip;
}

bool CampaignMaps::canCollectAll(const Json::Value& account) {
    return JsonText::toInt(account["userInfo"]["vipLevel"]) >= kCollectAllVip;
}

Json::Value CampaignMaps::list(Json::Value& account, const World& world, std::int64_t now) {
    Json::Value maps(Json::objectValue);
    int index = 0;
    for (const auto& m : world.missions()) {
        const int id = JsonText::toInt(m["ID"]);
        if (!open(account, world, id)) break;
        Json::Value entry = starTotals(account, m);
        entry["confId"] = id;
        entry["achieve"] = achieve(account, m);
        // For a map seen for the first time this starts its clock, so building the list can change
        // the account.
        const int left = taxLeft(account, id, now);
        entry["lastTime"] = left;
        entry["taxes"] = left == 0 ? 1 : 0;
        entry["starAward"] = JsonText::toInt(account["maps"][std::to_string(id)]["starAward"]);
        Json::Value gates(Json::objectValue);
        for (const auto& copy : m["COPIES"]) {
            const int tag = copy.asInt();
            gates[std::to_string(tag)] = gateOf(account, tag);
            if (starOf(account, tag) <= 0) break;  // the next stage to play is the last one shown
        }
        entry["gate"] = gates;
        // Keys count the listed maps from 1 and are independent of the mission ids.
        maps[std::to_string(++index)] = entry;
    }
    // Without this test an empty list would gain a "1" entry holding nothing but the flag.
    if (maps.isMember("1")) maps["1"]["oneKeyTaxes"] = canCollectAll(account) ? 1 : 0;
    return maps;
}

}  // namespace standin
