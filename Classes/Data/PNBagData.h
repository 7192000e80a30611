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
    void addBag(int confId, int n);
    void addBagsByJson(JsonView list, AwardList* awards = nullptr);
    /// Adds a signed change; an entry that falls below 1 is removed.
    void updateBagDatabyJson(JsonView json);
    /// Makes sure the three hero-paper entries exist.
    void setHeroPaperZero();
    [[nodiscard]] std::vector<engine::RefPtr<PNBagInfo>> getAllBag() const { return m_items.values(); }

private:
    InsertionMap<PNBagInfo> m_items;
};
