#pragma once
/// The player's treasures by id; the hero store keeps their wearer links in step.

#include <vector>

#include "Data/InsertionMap.h"
#include "Data/PNTreasureGroupInfo.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"

class TreasureConfig;
using TreasureList = std::vector<engine::RefPtr<PNTreasureGroupInfo>>;

class PNTreasureGroupData : public engine::Ref {
public:
    static constexpr int kByStar = 1;
    static constexpr int kByKind = 2;

    static PNTreasureGroupData* getInstance();
    static void reload();

    static void parseTreasureData(PNTreasureGroupInfo* info, JsonView json);
    void setTreasureDataByJson(JsonView list);
    void addNewTreasureByJson(JsonView list);
    /// Re-reads a known treasure of the list and returns it, adding the new ones; null when none.
    PNTreasureGroupInfo* refreshTreasureByJson(JsonView list);
    void removeTreasure(int eId);
    [[nodiscard]] PNTreasureGroupInfo* getTreasureById(int eId) const;
    [[nodiscard]] TreasureConfig* getTreasureConfigById(int eId) const;
    [[nodiscard]] TreasureList getTreasureList() const { return m_items.values(); }
    [[nodiscard]] TreasureList getTreasureByCondition(int kind) const;
    [[nodiscard]] bool haveTreasureUnused() const;
    [[nodiscard]] bool haveTreasureUsed(const TreasureConfig* config) const;
    [[nodiscard]] bool haveTreasureUsed() const;
    /// What the store holds, and putting it back: for a showing that must leave the player
    /// as it found them.
    [[nodiscard]] InsertionMap<PNTreasureGroupInfo> contents() const { return m_items; }
    void restore(InsertionMap<PNTreasureGroupInfo> items) { m_items = std::move(items); }

private:
    InsertionMap<PNTreasureGroupInfo> m_items;
};
