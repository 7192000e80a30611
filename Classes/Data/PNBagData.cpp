/*
 * Holds one entry per configuration id and applies JSON replies to it, either as a full list or as
 * signed changes. Rewards go through addBagsByJson, which updates the bag entry, the optional
 * award list and the matching count in PNUserData together. Two removal rules coexist: addBag
 * keeps an entry at 0, while updateBagDatabyJson erases it. None of these methods sends an event.
 */
#include "Data/PNBagData.h"

#include <algorithm>

#include "Conf/ObjectConfig.h"
#include "Data/PNUserData.h"
#include "Data/StoreInstance.h"
#include "frame/Counts.h"

namespace {
constexpr int kHeroFragmentLast = 8999;
constexpr int kStoneFragmentKinds = 6;
constexpr int kHeroPaperKinds = 3;
}  // namespace

PNBagData* PNBagData::getInstance() { return StoreInstance<PNBagData>::get(); }

void PNBagData::reload() {
    if (StoreInstance<PNBagData>::exists()) getInstance()->removeAllEventListener();
    StoreInstance<PNBagData>::drop();
}

// Replaces the bag completely, so hero-paper entries missing from the list are gone until
// setHeroPaperZero runs again.
void PNBagData::getPropsDatabyJson(JsonView list) {
    m_items.clear();
    for (const JsonView& e : list.elements()) {
        auto* item = PNBagInfo::create();
        item->whId = e["whId"].asInt();
        item->confId = e["confId"].asInt();
        item->number = e["number"].asInt();
        item->price = e["price"].asInt();
        m_items.put(item->confId, item);
    }
}

PNBagInfo* PNBagData::getBagInfoByID(int confId) const { return m_items.find(confId); }

void PNBagData::addBag(int confId, int n) {
    if (PNBagInfo* item = m_items.find(confId)) {
        // With 3 held, a change of -5 ends at 0 and the entry stays listed.
        item->number = std::max(0, Counts::moved(item->number, n));
        return;
    }
    // Nothing to take a negative change from: the thing is kept elsewhere (the stone) or gone.
    if (n < 0) return;
    auto* item = PNBagInfo::create();
    item->confId = confId;
    item->number = n;
    m_items.put(confId, item);
}

void PNBagData::addBagsByJson(JsonView list, AwardList* awards) {
    auto* user = PNUserData::getInstance();
    const int stone = ObjectConfig::getStongTag();
    for (const JsonView& e : list.elements()) {
        const int id = e["confId"].asInt();
        const int n = e["number"].asInt();
        // Losses and zero changes still reach the bag below, but are not shown as awards.
        if (n > 0 && awards) {
            auto* award = PNgetAwardInfo::create();
            award->confId = id;
            award->number = n;
            awards->emplace_back(award);
        }
        addBag(id, n);
        // The lower bound is exclusive and the upper one inclusive. An id in this range is not
        // tested against the stone and treasure cases.
        if (id > ObjectConfig::getPatchTag() && id <= kHeroFragmentLast) {
            user->setPatchCount(id, Counts::moved(user->getPatchCount(id), n));
        } else if (id == stone) {
            user->setStoneCount(Counts::moved(user->getStoneCount(), n));
        } else if (id > stone && id <= stone + kStoneFragmentKinds) {
            // The reply carries the new count of a stone fragment, not a change.
            user->setStongPatchCount(id, n);
            user->checkStondCount();
        } else if (id == ObjectConfig::getTreasurePatch()) {
            user->setTreasurePatchCount(Counts::moved(user->getTreasurePatchCount(), n));
        }
    }
}

void PNBagData::updateBagDatabyJson(JsonView json) {
    const int id = json["confId"].asInt();
    PNBagInfo* item = m_items.find(id);
    if (!item) return;
    item->number = Counts::moved(item->number, json["number"].asInt());
    // With 2 held, a change of -2 gives 0 and erases the entry. The item pointer must not be used
    // after this.
    if (item->number < 1) m_items.erase(id);
}

PNBagData::Contents PNBagData::contents() const {
    Contents contents{m_items, {}};
    contents.numbers.reserve(m_items.size());
    // The counts are stored in the map's own order, which is how restore pairs them with the
    // entries again.
    for (const auto& [id, item] : m_items) contents.numbers.push_back(item->number);
    return contents;
}

void PNBagData::restore(Contents contents) {
    m_items = std::move(contents.items);
    std::size_t i = 0;
    // The entries are shared objects whose counts may have moved since contents() was called. An
    // entry saved at 5 and since spent down to 2 is written back to 5. The numbers list must have
    // one count for each entry, in the same order.
    for (const auto& [id, item] : m_items) item->number = contents.numbers[i++];
}

void PNBagData::setHeroPaperZero() {
    // A change of 0 creates a missing entry with count 0 and leaves an existing count as it is.
    for (int kind = 1; kind <= kHeroPaperKinds; ++kind) addBag(ObjectConfig::getHeroPaper(kind), 0);
}
