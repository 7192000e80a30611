#pragma once
/// The player's equipment by id, with the filtered and sorted lists the equipment pages show.

#include <vector>

#include "Data/AwardList.h"
#include "Data/InsertionMap.h"
#include "Data/PNEquipInfo.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/QxEventDispatcher.h"

/// Equipment kind as the configuration's "type" (1 weapon, 2 armour, 3 belt, 4 treasure);
/// 0 means every kind but 4.
using EquipType = int;
using EquipList = std::vector<engine::RefPtr<PNEquipInfo>>;

class PNEquipData : public engine::Ref, public QxEventDispatcher {
public:
    static constexpr const char* kEquipListEvent = "EQUIPLIST_EVENT";
    static constexpr int kTreasureType = 4;
    static constexpr int kListAll = 1;
    static constexpr int kListUnused = 2;
    static constexpr int kListInUse = 3;

    static PNEquipData* getInstance();
    static void reload();

    static void parseEquipByJson(PNEquipInfo* info, JsonView json);
    void getEquipDatabyJson(JsonView list);
    void addEquipByJson(JsonView json, PNgetAwardInfo* award = nullptr);
    void addEquipsByJson(JsonView list, AwardList* awards = nullptr);
    void updateEquipDataByJson(JsonView json);
    void deleteEquipArray(JsonView ids);
    void removeEquipByID(int eId);
    /// Logs one line when absent.
    [[nodiscard]] PNEquipInfo* getEquipInfoByID(int eId) const;
    [[nodiscard]] static bool isEquipInUse(int eId);

    [[nodiscard]] EquipList getAllEquipByType(EquipType type, int attribute) const;
    static void getEquipByArrAndType(EquipList& list, EquipType type, int attribute);
    [[nodiscard]] EquipList getInUseEquipByType(EquipType type, int attribute) const;
    [[nodiscard]] EquipList getUnUseEquipByType(EquipType type, int attribute) const;
    [[nodiscard]] EquipList getEquipByType(EquipType type, int excludeEId) const;
    [[nodiscard]] EquipList getEquipByCondition(EquipType type, int listKind, int sortKind, int order, int excludeEId,
                                                int attribute) const;
    [[nodiscard]] EquipList getEquipByTypeAndOrder(EquipType type, int sortKind, int order) const {
        return getEquipByCondition(type, kListAll, sortKind, order, 0, 0);
    }
    [[nodiscard]] std::size_t size() const { return m_items.size(); }
    /// What the store holds, and putting it back (announced as a change of the list): for a showing that must leave the
    /// player as it found them.
    [[nodiscard]] InsertionMap<PNEquipInfo> contents() const { return m_items; }
    void restore(InsertionMap<PNEquipInfo> items);

private:
    InsertionMap<PNEquipInfo> m_items;
};
