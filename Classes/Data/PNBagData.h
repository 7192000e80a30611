#pragma once
/// The bag of props by configuration id. Rewards also move the profile's side counts: hero
/// fragments, stones, stone fragments and treasure fragments.

#include <vector>

#include "Data/AwardList.h"
#include "Data/InsertionMap.h"
#include "Data/PNBagInfo.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/QxEventDispatcher.h"

class PNBagData : public engine::Ref, public QxEventDispatcher {
public:
    static PNBagData* getInstance();
    static void reload();

    void getPropsDatabyJson(JsonView list);
    [[nodiscard]] PNBagInfo* getBagInfoByID(int confId) const;
    /// Adds a signed change to an entry, which never falls below 0 and stays listed at 0 (the
    /// hero papers are always shown); a new entry comes only of a gain.
    void addBag(int confId, int n);
    void addBagsByJson(JsonView list, AwardList* awards = nullptr);
    /// Adds a signed change; an entry that falls below 1 is removed.
    void updateBagDatabyJson(JsonView json);
    /// Makes sure the three hero-paper entries exist.
    void setHeroPaperZero();
    [[nodiscard]] std::vector<engine::RefPtr<PNBagInfo>> getAllBag() const { return m_items.values(); }
    /// What the bag holds, and putting it back: for a showing that must leave the player as it
    /// found them. Changes move the counts of the entries held, so the counts are kept beside them.
    struct Contents {
        InsertionMap<PNBagInfo> items;
        std::vector<int> numbers;
    };
    [[nodiscard]] Contents contents() const;
    void restore(Contents contents);

private:
    InsertionMap<PNBagInfo> m_items;
};
