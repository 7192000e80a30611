#pragma once
/// The player's treasure scraps: per treasure, the scraps held by scrap id.

#include <vector>

#include "Data/InsertionMap.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/QxEventDispatcher.h"

/// One scrap kind and how many are held.
class PNScrapInfo : public engine::Ref {
public:
    static PNScrapInfo* create() { return engine::makeWith<PNScrapInfo>(); }
    int confId = 0, number = 0;
};

/// The scraps held towards one treasure.
class PNFragmentInfo : public engine::Ref {
public:
    static PNFragmentInfo* create() { return engine::makeWith<PNFragmentInfo>(); }
    int confId = 0;
    InsertionMap<PNScrapInfo> scraps;
};

class PNFragmentData : public engine::Ref, public QxEventDispatcher {
public:
    static constexpr const char* kTreasureEvent = "TREASURE_EVENT";

    static PNFragmentData* getInstance();
    void getTreasureDataByJson(JsonView list);
    [[nodiscard]] std::vector<engine::RefPtr<PNFragmentInfo>> getAllTreasure() const { return m_items.values(); }
    /// What the store holds, and putting it back (announced as a change of the scraps): for a showing that must leave
    /// the player as it found them.
    [[nodiscard]] InsertionMap<PNFragmentInfo> contents() const { return m_items; }
    void restore(InsertionMap<PNFragmentInfo> items);

private:
    InsertionMap<PNFragmentInfo> m_items;
};
