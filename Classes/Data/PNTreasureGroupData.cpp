/*
 * Keeps the player's treasures by eId and answers questions about who wears them and in which
 * order to list them. Replies either replace the whole set, add unknown treasures or re-read a
 * known one in place. Star and kind come from the configuration found through confId, not from the
 * treasure itself.
 */
#include "Data/PNTreasureGroupData.h"

#include <algorithm>

#include "Conf/TreasureConfig.h"
#include "Data/BubbleSort.h"
#include "Data/StoreInstance.h"

namespace {
constexpr int kTreasureBase = 2000;
constexpr int kKindModulus = 100;

/// A missing configuration sorts as 0.
int configStar(const PNTreasureGroupInfo* t) {
    const TreasureConfig* c = TreasureConfig::getByTag(t->confId);
    return c ? c->star : 0;
}

int configKind(const PNTreasureGroupInfo* t) {
    const TreasureConfig* c = TreasureConfig::getByTag(t->confId);
    // Tags 2003 and 2103 both give kind 3, so the hundreds do not affect the order. A missing
    // configuration sorts as 0 here too.
    return c ? (c->tag - kTreasureBase) % kKindModulus : 0;
}
}  // namespace

PNTreasureGroupData* PNTreasureGroupData::getInstance() { return StoreInstance<PNTreasureGroupData>::get(); }
void PNTreasureGroupData::reload() { StoreInstance<PNTreasureGroupData>::drop(); }

void PNTreasureGroupData::parseTreasureData(PNTreasureGroupInfo* info, JsonView json) {
    info->eId = json["eId"].asInt();
    info->confId = json["confId"].asInt();
    info->hId = json["hId"].asInt();
}

void PNTreasureGroupData::setTreasureDataByJson(JsonView list) {
    // Without the clear, treasures absent from the new list would stay, and known ones would keep
    // their old values because adding skips them.
    m_items.clear();
    addNewTreasureByJson(list);
}

void PNTreasureGroupData::addNewTreasureByJson(JsonView list) {
    for (const JsonView& e : list.elements()) {
        // A known eId is left untouched, wearer included; of duplicates within one list the first
        // wins.
        if (m_items.contains(e["eId"].asInt())) continue;
        auto* info = PNTreasureGroupInfo::create();
        parseTreasureData(info, e);
        m_items.put(info->eId, info);
    }
}

PNTreasureGroupInfo* PNTreasureGroupData::refreshTreasureByJson(JsonView list) {
    for (const JsonView& e : list.elements()) {
        if (PNTreasureGroupInfo* known = m_items.find(e["eId"].asInt())) {
            // Written into the existing object, so pointers to it held elsewhere see the new
            // values.
            parseTreasureData(known, e);
            return known;
        }
        addNewTreasureByJson(list);
    }
    return nullptr;
}

void PNTreasureGroupData::removeTreasure(int eId) { m_items.erase(eId); }
PNTreasureGroupInfo* PNTreasureGroupData::getTreasureById(int eId) const { return m_items.find(eId); }

TreasureConfig* PNTreasureGroupData::getTreasureConfigById(int eId) const {
    const PNTreasureGroupInfo* info = m_items.find(eId);
    // Null has two causes: the player has no such treasure, or its confId has no configuration.
    return info ? TreasureConfig::getByTag(info->confId) : nullptr;
}

TreasureList PNTreasureGroupData::getTreasureByCondition(int kind) const {
    // Sorting works on this copy of the list, so the store keeps its own order; any other kind
    // returns that order unchanged.
    TreasureList list = m_items.values();
    if (kind == kByStar) bubbleSortBy(list, configStar, false);
    if (kind == kByKind) bubbleSortBy(list, configKind, false);
    return list;
}

bool PNTreasureGroupData::haveTreasureUnused() const {
    return std::any_of(m_items.begin(), m_items.end(), [](auto& e) { return e.second->hId == 0; });
}

bool PNTreasureGroupData::haveTreasureUsed(const TreasureConfig* config) const {
    if (!config) return false;
    // Compares the configuration alone, so a treasure nobody wears counts as well; the overload
    // without a parameter is the one that looks at hId.
    return std::any_of(m_items.begin(), m_items.end(), [&](auto& e) { return e.second->confId == config->tag; });
}

bool PNTreasureGroupData::haveTreasureUsed() const {
    return std::any_of(m_items.begin(), m_items.end(), [](auto& e) { return e.second->hId > 0; });
}
