/*
 * Keeps equipment records by eId and builds filtered, sorted copies of the list for its readers.
 * JSON enters through parseEquipByJson, both for new records and for updates in place. The list
 * getters build on each other: getAllEquipByType applies getEquipByArrAndType, the in-use and
 * unused lists filter that result, and getEquipByCondition picks one, sorts it and drops an
 * excluded piece. Whether a piece is in use is not stored here but asked of the formation in
 * PNAllHeroData. kEquipListEvent goes out from deleteEquipArray and restore; the other changes are
 * silent.
 */
#include "Data/PNEquipData.h"

#include <algorithm>

#include "Conf/EquipConfig.h"
#include "Data/BubbleSort.h"
#include "Data/PNAllHeroData.h"
#include "Data/StoreInstance.h"
#include "engine/Log.h"

namespace {
/// A missing configuration sorts and filters as 0.
const EquipConfig* configOf(const PNEquipInfo* e) { return EquipConfig::getByTag(e->confId); }
int configType(const PNEquipInfo* e) { return configOf(e) ? configOf(e)->type : 0; }
int configAttribute(const PNEquipInfo* e) { return configOf(e) ? configOf(e)->attribute : 0; }
int configStar(const PNEquipInfo* e) { return configOf(e) ? configOf(e)->star : 0; }

constexpr int kSortByStar = 5;
constexpr int kSortByLevel = 6;
constexpr int kDescending = 1;
}  // namespace

PNEquipData* PNEquipData::getInstance() { return StoreInstance<PNEquipData>::get(); }

void PNEquipData::reload() {
    // The exists() test keeps a logout from asking for a store that was not there.
    if (StoreInstance<PNEquipData>::exists()) getInstance()->removeAllEventListener();
    StoreInstance<PNEquipData>::drop();
}

// Overwrites each field it reads, addExp included, whereas the hero parser keeps its old addExp
// when the key is absent.
void PNEquipData::parseEquipByJson(PNEquipInfo* info, JsonView json) {
    info->eId = json["eId"].asInt();
    info->confId = json["confId"].asInt();
    info->attack = json["attack"].asInt();
    info->defense = json["defense"].asInt();
    info->hp = json["hp"].asInt();
    info->level = json["level"].asInt();
    info->exp = json["exp"].asInt();
    info->maxExp = json["maxExp"].asInt();
    info->addExp = json["addExp"].asInt();
    info->fightPower = json["fightPower"].asInt();
}

void PNEquipData::getEquipDatabyJson(JsonView list) {
    m_items.clear();
    for (const JsonView& e : list.elements()) addEquipByJson(e);
}

void PNEquipData::addEquipByJson(JsonView json, PNgetAwardInfo* award) {
    auto* info = PNEquipInfo::create();
    // Must run before the put, which takes its key from the parsed eId.
    parseEquipByJson(info, json);
    m_items.put(info->eId, info);
    if (award) {
        award->confId = info->confId;
        award->number = 1;
    }
}

void PNEquipData::addEquipsByJson(JsonView list, AwardList* awards) {
    for (const JsonView& e : list.elements()) {
        PNgetAwardInfo* award = awards ? PNgetAwardInfo::create() : nullptr;
        // The award is filled from the parsed record first and listed afterwards.
        addEquipByJson(e, award);
        if (award) awards->emplace_back(award);
    }
}

void PNEquipData::updateEquipDataByJson(JsonView json) {
    // The record is changed in place, so lists handed out earlier show the new values. An unknown
    // eId is ignored rather than added.
    if (PNEquipInfo* info = m_items.find(json["eId"].asInt())) parseEquipByJson(info, json);
}

void PNEquipData::deleteEquipArray(JsonView ids) {
    for (const JsonView& id : ids.elements()) m_items.erase(id.asInt());
    // Sent once, after the last removal, so listeners see the final list.
    dispatchEvent(kEquipListEvent);
}

void PNEquipData::removeEquipByID(int eId) { m_items.erase(eId); }

void PNEquipData::restore(InsertionMap<PNEquipInfo> items) {
    m_items = std::move(items);
    dispatchEvent(kEquipListEvent);
}

PNEquipInfo* PNEquipData::getEquipInfoByID(int eId) const {
    PNEquipInfo* info = m_items.find(eId);
    // A miss is logged and still returns null, so callers must test the result.
    if (!info) engine::logMissing(fmt::format("无装备. equipment {} ({}:{} {})", eId, __FILE__, __LINE__, __func__));
    return info;
}

// Counts battle heroes alone: a piece named just by a reserve card is reported as unused. Each
// call builds the sorted formation anew, which adds up when a long list is filtered.
bool PNEquipData::isEquipInUse(int eId) { return PNAllHeroData::getInstance()->getHeroInfobyEquipid(eId) != nullptr; }

EquipList PNEquipData::getAllEquipByType(EquipType type, int attribute) const {
    EquipList list = m_items.values();
    getEquipByArrAndType(list, type, attribute);
    return list;
}

void PNEquipData::getEquipByArrAndType(EquipList& list, EquipType type, int attribute) {
    if (type == 0) {
        // Type 0 ignores the attribute. Pieces without a configuration have type 0 here, so they
        // stay in this list, while a request for a specific type drops them.
        std::erase_if(list, [](auto& e) { return configType(e.get()) == kTreasureType; });
        return;
    }
    std::erase_if(list, [&](auto& e) { return configType(e.get()) != type; });
    if (attribute != 0) {
        std::erase_if(list, [&](auto& e) {
            const int a = configAttribute(e.get());
            // An attribute of 0 on the piece fits every request. Asking for attribute 2 keeps
            // pieces with 0 or 2 and removes those with 3.
            return a != 0 && a != attribute;
        });
    }
}

EquipList PNEquipData::getInUseEquipByType(EquipType type, int attribute) const {
    EquipList list = getAllEquipByType(type, attribute);
    std::erase_if(list, [](auto& e) { return !isEquipInUse(e->eId); });
    return list;
}

EquipList PNEquipData::getUnUseEquipByType(EquipType type, int attribute) const {
    EquipList list = getAllEquipByType(type, attribute);
    std::erase_if(list, [](auto& e) { return isEquipInUse(e->eId); });
    return list;
}

EquipList PNEquipData::getEquipByType(EquipType type, int excludeEId) const {
    EquipList list = getAllEquipByType(type, 0);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& e) { return e->eId == excludeEId; });
    // Removes at most one piece; an excludeEId that is not in the list changes nothing.
    if (it != list.end()) list.erase(it);
    return list;
}

EquipList PNEquipData::getEquipByCondition(EquipType type, int listKind, int sortKind, int order, int excludeEId,
                                           int attribute) const {
    // Stays empty when listKind is none of the three known values.
    EquipList list;
    if (listKind == kListAll) list = getAllEquipByType(type, attribute);
    if (listKind == kListUnused) list = getUnUseEquipByType(type, attribute);
    if (listKind == kListInUse) list = getInUseEquipByType(type, attribute);
    // Another sortKind leaves the pieces in the map's order. An order other than 1 sorts
    // ascending.
    if (sortKind == kSortByStar || sortKind == kSortByLevel) {
        auto key = [&](const PNEquipInfo* e) { return sortKind == kSortByStar ? configStar(e) : e->level; };
        bubbleSortBy(list, key, order == kDescending);
    }
    if (excludeEId != 0) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& e) { return e->eId == excludeEId; });
        if (it != list.end()) list.erase(it);
    }
    return list;
}
