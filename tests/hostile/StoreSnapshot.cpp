/*
 * Copies the game's data singletons into one JSON tree and tells where two such trees first
 * differ. take() gathers the stores, with entries keyed by id as text, so that a change of order
 * within a store does not count as a difference. difference() walks two trees in step and returns
 * the path to the first mismatch, or an empty string when they are equal.
 */
#include "StoreSnapshot.h"

#include <json/writer.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNMissionData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"

namespace {

constexpr int kTreasureType = PNEquipData::kTreasureType;
constexpr int kEquipmentTypes = 0;

// Starts from an object, so an empty map gives {} and not null. {5: 0, 7: 2} gives {"7": 2}, the
// same as a map that never held 5.
Json::Value counts(const std::map<int, int>& map) {
    Json::Value out(Json::objectValue);
    for (const auto& [id, n] : map)
        if (n != 0) out[std::to_string(id)] = n;  // a lookup adds an absent id with 0
    return out;
}

Json::Value profile() {
    PNUserData* u = PNUserData::getInstance();
    Json::Value p;
    p["id"] = u->getId();
    p["name"] = u->getName();
    p["head"] = u->getHead();
    p["level"] = u->getLv();
    p["exp"] = u->getExp();
    p["vip"] = u->getVipLevel();
    p["cash"] = u->getcash();
    p["gold"] = u->getgold();
    p["point"] = u->getpoint();
    p["stones"] = u->getStoneCount();
    p["drug"] = u->getDrug();
    p["purpleSouls"] = u->getPurpleSprite();
    p["goldSouls"] = u->getGoldSprite();
    p["treasurePatches"] = u->getTreasurePatchCount();
    p["maxPower"] = u->getMaxpower();
    p["maxVigour"] = u->getMaxvigour();
    p["stonePatches"] = counts(u->stonePatches());
    p["patches"] = counts(u->patches());
    return p;
}

Json::Value heroes() {
    Json::Value out(Json::objectValue);
    // Both maps write into one object keyed by hero id, so a hero that moves between team and
    // reserve shows as a changed "battle" flag and not as one gone and one come.
    auto add = [&](const InsertionMap<PNHeroDescInfo>& map, bool battle) {
        for (const auto& hero : map.values()) {
            Json::Value h;
            h["confId"] = hero->confId;
            h["level"] = hero->level;
            h["exp"] = hero->exp;
            h["battle"] = battle;
            out[std::to_string(hero->hId)] = h;
        }
    };
    add(PNAllHeroData::getInstance()->battleHeroes(), true);
    add(PNAllHeroData::getInstance()->reserveHeroes(), false);
    return out;
}

Json::Value equipment(int type) {
    Json::Value out(Json::objectValue);
    for (const auto& e : PNEquipData::getInstance()->getAllEquipByType(type, 0)) {
        Json::Value item;
        item["confId"] = e->confId;
        item["level"] = e->level;
        item["exp"] = e->exp;
        out[std::to_string(e->eId)] = item;
    }
    return out;
}

}  // namespace

Json::Value StoreSnapshot::take() {
    Json::Value s;
    s["profile"] = profile();
    // "bag" exists only once an item has been written: an empty bag leaves the member out. Items
    // at 0 are kept here, unlike in counts().
    for (const auto& item : PNBagData::getInstance()->getAllBag())
        s["bag"][std::to_string(item->confId)] = item->number;
    s["heroes"] = heroes();
    s["equipment"] = equipment(kEquipmentTypes);
    s["treasures"] = equipment(kTreasureType);
    for (const auto& t : PNTreasureGroupData::getInstance()->getTreasureList())
        s["treasureGroups"][std::to_string(t->eId)] = t->hId;
    for (const auto& m : PNMissionData::getInstance()->getAllMission()) {
        Json::Value mission;
        mission["open"] = m->open;
        mission["stars"] = m->currStar;
        s["missions"][std::to_string(m->confId)] = mission;
    }
    return s;
}

// Each level puts its key in front of what the level below found: gold going from 100 to 50 reads
// "profile/gold/100 -> 50".
std::string StoreSnapshot::difference(const Json::Value& before, const Json::Value& after) {
    if (before == after) return {};
    if (before.isObject() && after.isObject()) {
        for (const auto& key : before.getMemberNames()) {
            // Without this test a missing member would read as null and be reported as a changed
            // value.
            if (!after.isMember(key)) return key + ": gone";
            if (std::string d = difference(before[key], after[key]); !d.empty()) return d.insert(0, key + "/");
        }
        // Reached only when every member of before is in after with an equal value, so what
        // differs must be an added key.
        for (const auto& key : after.getMemberNames())
            if (!before.isMember(key)) return key + ": came";
    }
    Json::StreamWriterBuilder writer;
    // An empty indentation writes each value on a single line.
    writer["indentation"] = "";
    return Json::writeString(writer, before) + " -> " + Json::writeString(writer, after);
}
