/*
 * Reads the client's singleton stores into one JSON tree and finds the first place where two such
 * trees part. take() calls the helpers of the unnamed namespace and hangs each result on its own
 * branch, and difference() walks two finished trees side by side. Records are keyed by their id as
 * a string, so a path names the very record that changed and the order in which a store lists them
 * does not matter; plain lists stay arrays, where order counts. Nothing is kept between calls, so
 * a comparison needs one snapshot taken before the action and another after it.
 */
#include "StoreSnapshot.h"

#include <json/writer.h>

#include "Data/FriendsModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNFragmentData.h"
#include "Data/PNMissionData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"

namespace {

// Both numbers go through equipment() to getAllEquipByType(), which is how the pieces come to lie
// in two branches, "equipment" and "treasures".
constexpr int kTreasureType = PNEquipData::kTreasureType;
constexpr int kEquipmentTypes = 0;

// Zero counts are dropped so that merely asking a store for an id does not look like a change: {5:
// 2, 7: 0} and {5: 2} both become {"5": 2}. An empty map gives an empty object, not null.
Json::Value counts(const std::map<int, int>& map) {
    Json::Value out(Json::objectValue);
    for (const auto& [id, n] : map)
        if (n != 0) out[std::to_string(id)] = n;  // a lookup adds an absent id with 0
    return out;
}

// Starts as an array so that an empty list is written as [] and not as null.
Json::Value list(const std::vector<int>& values) {
    Json::Value out(Json::arrayValue);
    for (int v : values) out.append(v);
    return out;
}

// The values are copied one getter at a time, so a value newly added to the profile goes unnoticed
// by comparisons until it gets a line here.
Json::Value profile() {
    PNUserData* u = PNUserData::getInstance();
    Json::Value p;
    p["id"] = u->getId();
    p["name"] = u->getName();
    p["head"] = u->getHead();
    p["level"] = u->getLv();
    p["exp"] = u->getExp();
    p["nextExp"] = u->getNextExp();
    p["vip"] = u->getVipLevel();
    p["leftVipExp"] = u->getLeftVipExp();
    p["cash"] = u->getcash();
    p["gold"] = u->getgold();
    p["point"] = u->getpoint();
    p["ranking"] = u->getCurrentpaiming();
    p["stones"] = u->getStoneCount();
    p["stoneCompound"] = u->getIfOpenStoneCompond();
    p["drug"] = u->getDrug();
    p["purpleSouls"] = u->getPurpleSprite();
    p["goldSouls"] = u->getGoldSprite();
    p["treasurePatches"] = u->getTreasurePatchCount();
    p["maxPower"] = u->getMaxpower();
    p["maxVigour"] = u->getMaxvigour();
    p["powerPrice"] = u->getPowerPerprice();
    p["powerPerBuy"] = u->getBuyPowerCount();
    p["powerBuysLeft"] = u->getPowerLeftBuyTime();
    p["powerBuysNext"] = u->getPowerNextLevelBuyTime();
    p["vigourPrice"] = u->getVigourPerprice();
    p["vigourPerBuy"] = u->getBuyVigourCount();
    p["vigourBuysLeft"] = u->getVigourLeftBuyTime();
    p["vigourBuysNext"] = u->getVigourNextLevelBuyTime();
    p["discount"] = u->getDiscounts();
    p["lead"] = u->getTotalLead();
    p["fightPower"] = u->getTotalFightPower();
    p["openCount"] = u->getOpenCount();
    p["firstPay"] = u->getFirstPay();
    p["hasFirstPay"] = u->getHasFristPay();
    p["petOpen"] = u->getPetOpen();
    p["openBoxPrices"] = list(u->openBoxMcash);
    // Positions count from 1 while the array counts from 0, so the level of position 1 is entry 0.
    for (int n = 1; n <= PNUserValues::kTeamPositions; ++n) p["positionLevels"].append(u->getOpenLv(n));
    p["stonePatches"] = counts(u->stonePatches());
    p["patches"] = counts(u->patches());
    return p;
}

Json::Value heroes() {
    Json::Value out(Json::objectValue);
    // Both hero maps go into the same object, told apart only by the "battle" flag. A hero moved
    // from the reserve to the battle team therefore shows as a change of that flag under one id,
    // not as one hero gone and another come.
    auto add = [&](const InsertionMap<PNHeroDescInfo>& map, bool battle) {
        for (const auto& hero : map.values()) {
            Json::Value h;
            h["confId"] = hero->confId;
            h["level"] = hero->level;
            h["exp"] = hero->exp;
            h["battle"] = battle;
            h["position"] = hero->position;  // the formation
            h["stage"] = hero->skill;
            h["star"] = hero->star;
            h["potential"] = hero->potential;
            h["soaring"] = hero->heroSoaring;
            h["skillLevel"] = hero->mainSkillLevel;
            h["lock"] = hero->lock;
            // The place in the array tells which thing is worn: weapon, clothes, belt, treasure.
            // Keep this order, or a difference will be read as the wrong piece.
            h["worn"] = list({hero->weapon, hero->clothes, hero->belt, hero->treasure});
            h["treasureSlots"] = list(hero->treasureGroup);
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
        // Keyed by the piece's own eId, since several pieces may share one confId and would
        // overwrite each other under it.
        out[std::to_string(e->eId)] = item;
    }
    return out;
}

// Two levels deep: the treasure's confId, then the scrap's confId with its number. A treasure
// without scraps still gets an empty object, and a scrap with the number 0 is kept, unlike in
// counts().
Json::Value scraps() {
    Json::Value out(Json::objectValue);
    for (const auto& treasure : PNFragmentData::getInstance()->getAllTreasure()) {
        Json::Value held(Json::objectValue);
        for (const auto& scrap : treasure->scraps.values()) held[std::to_string(scrap->confId)] = scrap->number;
        out[std::to_string(treasure->confId)] = held;
    }
    return out;
}

Json::Value friends() {
    FriendsModel* model = FriendsModel::getInstance();
    Json::Value f;
    // The ids stay in the order of the model's list, so a mere reordering of friends or blessings
    // counts as a difference.
    auto ids = [](const FriendItems& items) {
        Json::Value out(Json::arrayValue);
        for (const auto& item : items) out.append(item->getUserId());
        return out;
    };
    f["friends"] = ids(model->getFriendItemRenderers());
    f["blesses"] = ids(model->getBlessItemRenderers());
    f["canGive"] = model->getCanGiveBless();
    f["canReceive"] = model->getCanReceiveBless();
    f["given"] = model->getGiveBlessValue();
    f["giveMax"] = model->getGiveBlessMax();
    f["received"] = model->getReceiveBlessValue();
    f["receiveMax"] = model->getReceiveBlessMax();
    return f;
}

}  // namespace

Json::Value StoreSnapshot::take() {
    Json::Value s;
    s["profile"] = profile();
    // The "bag" branch comes into being with the first item. With an empty bag the key is missing
    // altogether, so using up the last item reads as "bag: gone" rather than as a path to that
    // item. The same holds for "treasureGroups", "missions" and a mission's "copies".
    for (const auto& item : PNBagData::getInstance()->getAllBag())
        s["bag"][std::to_string(item->confId)] = item->number;
    s["heroes"] = heroes();
    s["equipment"] = equipment(kEquipmentTypes);
    s["treasures"] = equipment(kTreasureType);
    // Only the hId is kept for each treasure, so a treasure passing from one hero to another shows
    // as a changed number under its eId.
    for (const auto& t : PNTreasureGroupData::getInstance()->getTreasureList())
        s["treasureGroups"][std::to_string(t->eId)] = t->hId;
    for (const auto& m : PNMissionData::getInstance()->getAllMission()) {
        Json::Value mission;
        mission["open"] = m->open;
        mission["stars"] = m->currStar;
        mission["achieve"] = m->achieve;
        mission["starAward"] = m->starAward;
        for (const auto& copy : m->copies) {
            Json::Value c;
            c["star"] = copy->star;
            c["enter"] = copy->enter;
            c["vipEnter"] = copy->vipEnter;
            c["open"] = copy->open;
            mission["copies"][std::to_string(copy->confId)] = c;
        }
        s["missions"][std::to_string(m->confId)] = mission;
    }
    s["scraps"] = scraps();
    s["friends"] = friends();
    return s;
}

// Recurses into objects only and returns at the first difference. Each level puts its key and a
// slash before what the level below returned: when item 1201 leaves the bag, the inner call gives
// "1201: gone" and the outer one "bag/1201: gone". When its count falls from 3 to 2, the innermost
// call gives "3 -> 2" and the result is "bag/1201/3 -> 2".
std::string StoreSnapshot::difference(const Json::Value& before, const Json::Value& after) {
    if (before == after) return {};
    if (before.isObject() && after.isObject()) {
        // Keys of the earlier snapshot go first, so a lost or changed entry is reported ahead of
        // one that is new.
        for (const auto& key : before.getMemberNames()) {
            if (!after.isMember(key)) return key + ": gone";
            if (std::string d = difference(before[key], after[key]); !d.empty()) return d.insert(0, key + "/");
        }
        for (const auto& key : after.getMemberNames())
            if (!before.isMember(key)) return key + ": came";
    }
    // Numbers, texts, arrays and values of different types end here. Arrays are not searched entry
    // by entry but printed whole on both sides, and the empty indentation keeps them on one line.
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, before) + " -> " + Json::writeString(writer, after);
}
