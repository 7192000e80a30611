/*
 * Keeps two maps of cards by hId, one for the formation and one for the reserve, filled from JSON.
 * New cards pass through newCard and parseHeroData; updates run parseHeroData again on the card
 * already held, so pointers to it stay good. Readers get fresh vectors that share the cards,
 * sorted by position, by star and level, or by the keys of getHerosByCondition. Changes to the
 * formation map are announced with kBattleHeroEvent. The treasure methods keep two records in
 * step: the id in the hero's slot and the hId in the treasure's own record.
 */
#include "Data/PNAllHeroData.h"

#include <algorithm>
#include <cstdint>

#include "Conf/HeroConfig.h"
#include "Data/BubbleSort.h"
#include "Data/PNTreasureGroupData.h"
#include "frame/Counts.h"

namespace {
constexpr int kStarLeaderBase = 4099;
constexpr int kStarLeaderStep = 100;
constexpr int kStarWeight = 10;

// A function-local static lets getInstance and reload share one pointer, and lets reload look at
// it without creating a store.
engine::RefPtr<PNAllHeroData>& instance() {
    static engine::RefPtr<PNAllHeroData> store;
    return store;
}

/// A missing configuration sorts and filters as 0.
int configStar(const PNHeroDescInfo* hero) {
    const HeroConfig* c = HeroConfig::getByTag(hero->confId);
    return c ? c->star : 0;
}

int rowClass(const PNHeroDescInfo* hero) {
    const HeroConfig* c = HeroConfig::getByTag(hero->confId);
    return c ? c->getJobClass() : 0;
}

/// Within each run of one star, the star's leading hero moves to the front of the run.
void leadersFirst(HeroList& list) {
    // Works on runs of neighbours, so the list must already be sorted by star for each star to
    // form a single run.
    std::size_t runStart = 0;
    while (runStart < list.size()) {
        const int star = configStar(list[runStart].get());
        std::size_t runEnd = runStart;
        while (runEnd < list.size() && configStar(list[runEnd].get()) == star) ++runEnd;
        std::size_t front = runStart;
        for (std::size_t i = runStart; i < runEnd; ++i) {
            // For star 5 the leading confId is 4099 + 100 * 5 = 4599. The swap sends the displaced
            // card to the leader's old place, so A, B, leader becomes leader, B, A. A second copy
            // of the leader lands right behind the first.
            if (list[i]->confId == kStarLeaderBase + kStarLeaderStep * star) std::swap(list[i], list[front++]);
        }
        runStart = runEnd;
    }
}

// The null test must come first, and the size is cast so that slot is compared as a signed number.
bool validSlot(const PNHeroDescInfo* hero, int slot) {
    return hero && slot >= 0 && slot < static_cast<int>(hero->treasureGroup.size());
}

// An id of 0 marks an empty slot and gives null without a lookup.
PNTreasureGroupInfo* treasureOf(int eId) {
    return eId ? PNTreasureGroupData::getInstance()->getTreasureById(eId) : nullptr;
}
}  // namespace

PNAllHeroData* PNAllHeroData::getInstance() {
    auto& store = instance();
    if (!store) {
        store = new PNAllHeroData;
        store->release();  // the RefPtr holds the one reference
    }
    return store.get();
}

// Does nothing when no store exists. After it, the next getInstance builds an empty store, so
// pointers to the old one must not be kept.
void PNAllHeroData::reload() {
    if (auto& store = instance()) {
        store->removeAllEventListener();
        store = nullptr;
    }
}

void PNAllHeroData::parseHeroData(PNHeroDescInfo* hero, JsonView json, bool current) {
    hero->hId = json["hId"].asInt();
    hero->confId = json["confId"].asInt();
    hero->level = json["level"].asInt();
    hero->exp = json["exp"].asInt();
    hero->maxExp = json["maxExp"].asInt();
    hero->position = json["position"].asInt();
    hero->skill = json["skill"].asInt();
    hero->sellCash = json["sellCash"].asInt();
    // Updates parse into existing cards, so a reply without addExp leaves the earlier value
    // standing.
    if (json["addExp"]) hero->addExp = json["addExp"].asInt();
    hero->weapon = json["weapon"].asInt();
    hero->clothes = json["clothes"].asInt();
    hero->belt = json["belt"].asInt();
    hero->treasure = json["treasure"].asInt();
    hero->mainSkillConfId = json["mainSkill"]["confId"].asInt();
    hero->mainSkillLevel = json["mainSkill"]["level"].asInt();
    // Cleared first because a card may be parsed many times, and push_back alone would make the
    // list grow with each update. The same holds for treasureGroup below.
    hero->chance.clear();
    for (const JsonView& e : json["chance"].elements()) hero->chance.push_back(e.asInt());
    hero->skill3 = json["skill3"].asInt();
    hero->leader = json["leader"].asInt();
    hero->fightPower = json[current ? "fightPower" : "fightPowerOriginal"].asInt();
    hero->hp = json[current ? "hp" : "hpOriginal"].asInt();
    hero->attack = json[current ? "attack" : "attackOriginal"].asInt();
    hero->defense = json[current ? "defense" : "defenseOriginal"].asInt();
    hero->potential = json["potential"].asInt();
    hero->heroSoaring = json["heroSoaring"].asInt();
    hero->treasureGroup.clear();
    for (const JsonView& e : json["treasureGroup"].elements()) hero->treasureGroup.push_back(e.asInt());
    hero->lock = json["lock"].asDouble() > 0;
}

namespace {
// Parses before returning, since the callers use the card's hId as its key in the map.
PNHeroDescInfo* newCard(JsonView json, bool current) {
    auto* hero = PNHeroDescInfo::create();
    PNAllHeroData::parseHeroData(hero, json, current);
    return hero;
}
}  // namespace

// Replaces the whole formation with new card objects, then announces it once the map is complete.
// An empty list empties the formation.
void PNAllHeroData::getBattleHeroDatabyJson(JsonView list, bool current) {
    m_battle.clear();
    for (const JsonView& e : list.elements()) {
        auto* hero = newCard(e, current);
        m_battle.put(hero->hId, hero);
    }
    dispatchEvent(kBattleHeroEvent);
}

void PNAllHeroData::getUnBattleHeroDatabyJson(JsonView list) {
    m_reserve.clear();
    for (const JsonView& e : list.elements()) {
        auto* hero = newCard(e, true);
        m_reserve.put(hero->hId, hero);
    }
    dispatchEvent(kUnBattleHeroEvent);
}

void PNAllHeroData::addUserDataByJson(JsonView list, AwardList* awards) {
    for (const JsonView& e : list.elements()) {
        // A card already in the reserve is left untouched and yields no award entry either.
        if (m_reserve.contains(e["hId"].asInt())) continue;
        auto* hero = newCard(e, true);
        m_reserve.put(hero->hId, hero);
        if (awards) {
            auto* award = PNgetAwardInfo::create();
            award->confId = hero->confId;
            award->number = 1;
            award->skill = hero->skill;
            awards->emplace_back(award);
        }
    }
    dispatchEvent(kBattleHeroEvent);
}

void PNAllHeroData::restore(Contents contents) {
    m_battle = std::move(contents.battle);
    m_reserve = std::move(contents.reserve);
    m_totalPower = contents.totalPower;
    // Both maps and the total power are in place before the event, so a listener reads the
    // complete restored state.
    dispatchEvent(kBattleHeroEvent);
}

// Silent, unlike addUserDataByJson: no event goes out, and a card already in the reserve stays as
// it is.
void PNAllHeroData::addOneHeroByJson(JsonView json) {
    if (m_reserve.contains(json["hId"].asInt())) return;
    auto* hero = newCard(json, true);
    m_reserve.put(hero->hId, hero);
}

void PNAllHeroData::updateHeroByJson(JsonView json) {
    const int hId = json["hId"].asInt();
    PNHeroDescInfo* battle = m_battle.find(hId);
    if (battle) parseHeroData(battle, json, true);
    // The two maps are searched separately because an hId may be in both. The event waits until
    // both cards are updated; an unknown hId changes nothing.
    if (PNHeroDescInfo* reserve = m_reserve.find(hId)) parseHeroData(reserve, json, true);
    if (battle) dispatchEvent(kBattleHeroEvent);
}

void PNAllHeroData::updateHerosByJson(JsonView list) {
    bool battleChanged = false;
    for (const JsonView& e : list.elements()) {
        const int hId = e["hId"].asInt();
        if (PNHeroDescInfo* battle = m_battle.find(hId)) {
            parseHeroData(battle, e, true);
            battleChanged = true;
        }
        if (PNHeroDescInfo* reserve = m_reserve.find(hId)) parseHeroData(reserve, e, true);
    }
    // One event covers the whole batch, and changes that touch just the reserve send none.
    if (battleChanged) dispatchEvent(kBattleHeroEvent);
}

void PNAllHeroData::deleteUnBattleHero(int hId) { m_reserve.erase(hId); }

void PNAllHeroData::deleteUnBattleHeroArray(JsonView ids) {
    for (const JsonView& id : ids.elements()) m_reserve.erase(id.asInt());
    dispatchEvent(kBattleHeroEvent);
}

void PNAllHeroData::removeHeroById(int hId) {
    // Each list is asked on its own: a card that the server left in both goes from both.
    if (m_battle.erase(hId)) dispatchEvent(kBattleHeroEvent);
    m_reserve.erase(hId);
}

// The reserve wins when an hId is in both maps; null means that neither has it.
PNHeroDescInfo* PNAllHeroData::getHeroInfobyID(int hId) const {
    if (PNHeroDescInfo* hero = m_reserve.find(hId)) return hero;
    return m_battle.find(hId);
}

HeroList PNAllHeroData::getEmbattleHeros() const {
    HeroList list = m_battle.values();
    // The stable sort keeps cards with equal positions in the map's order.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->position < b->position; });
    return list;
}

// Sorts by star * 10 + level, highest first, so ten levels weigh as much as one star: star 4 at
// level 20 gives 60 and comes before star 5 at level 3 with 53.
HeroList PNAllHeroData::getunEmbattleHeros() const {
    HeroList list = m_reserve.values();
    // Wide enough for any level a server may send.
    auto key = [](const PNHeroDescInfo* h) { return std::int64_t{configStar(h)} * kStarWeight + h->level; };
    std::stable_sort(list.begin(), list.end(), [&](auto& a, auto& b) { return key(a.get()) > key(b.get()); });
    return list;
}

HeroList PNAllHeroData::getHerosByCondition(int listKind, int sortKind, int order, int excludeHId,
                                            const HeroList* given) const {
    HeroList list;
    // A given list takes precedence over listKind and is copied, so the caller's order is
    // untouched. Without one, an unknown listKind yields an empty list.
    if (given) {
        list = *given;
    } else if (listKind == kListBattle) {
        list = getEmbattleHeros();
    } else if (listKind == kListReserve) {
        list = getunEmbattleHeros();
    } else if (listKind == kListAll) {
        list = getEmbattleHeros();
        for (auto& h : getunEmbattleHeros()) list.push_back(h);
    }
    auto key = [sortKind](const PNHeroDescInfo* h) {
        if (sortKind == kSortByStar) return configStar(h);
        if (sortKind == kSortByLevel) return h->level;
        return rowClass(h);
    };
    bubbleSortBy(list, key, order == kDescending);
    // Must follow the sort, which brings cards of one star together. Leaders come first within
    // their star in ascending order too.
    if (sortKind == kSortByStar) leadersFirst(list);
    if (excludeHId != 0) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& h) { return h->hId == excludeHId; });
        if (it != list.end()) list.erase(it);
    }
    return list;
}

HeroList PNAllHeroData::getAllHeros(int sortKind, int order) const {
    return getHerosByCondition(kListAll, sortKind, order, 0, nullptr);
}

// Adds up in 64 bits, so that the sum cannot overflow an int before Counts::held turns it into
// one.
int PNAllHeroData::fightpoint() const {
    std::int64_t sum = 0;
    for (auto& [id, hero] : m_battle) sum += hero->fightPower;
    return Counts::held(sum);
}

int PNAllHeroData::getLeaderValue() const {
    std::int64_t sum = 0;
    for (auto& [id, hero] : m_battle) sum += hero->leader;
    return Counts::held(sum);
}

// Searches just the formation, in position order, so the lowest position wins if two cards name
// the same piece. The returned pointer outlives the temporary list because m_battle also holds the
// card.
PNHeroDescInfo* PNAllHeroData::getHeroInfobyEquipid(int eId) const {
    for (auto& hero : getEmbattleHeros()) {
        if (hero->treasure == eId || hero->weapon == eId || hero->clothes == eId || hero->belt == eId)
            return hero.get();
    }
    return nullptr;
}

PNHeroDescInfo* PNAllHeroData::getHeroInfobyPosition(int position) const {
    for (auto& [id, hero] : m_battle)
        if (hero->position == position) return hero.get();
    return nullptr;
}

bool PNAllHeroData::isHaveTreasure(const PNHeroDescInfo* hero) {
    return hero && std::any_of(hero->treasureGroup.begin(), hero->treasureGroup.end(), [](int e) { return e != 0; });
}

void PNAllHeroData::addTreasureInHero(PNHeroDescInfo* hero, int slot, int eId) {
    if (!validSlot(hero, slot)) return;
    // An occupied slot is handed to replaceHeroTreasure, which frees the old treasure. The two
    // methods call each other on opposite results of the same lookup, so they cannot loop.
    if (treasureOf(hero->treasureGroup[slot])) return replaceHeroTreasure(hero, slot, eId);
    hero->treasureGroup[slot] = eId;
    if (auto* t = treasureOf(eId)) t->hId = hero->hId;
}

void PNAllHeroData::replaceHeroTreasure(PNHeroDescInfo* hero, int slot, int eId) {
    if (!validSlot(hero, slot)) return;
    auto* old = treasureOf(hero->treasureGroup[slot]);
    if (!old) return addTreasureInHero(hero, slot, eId);
    // The old owner is cleared before the new one is set. If eId is the treasure already in the
    // slot, its hId goes to 0 and back to the hero; the reverse order would leave it at 0.
    old->hId = 0;
    hero->treasureGroup[slot] = eId;
    if (auto* t = treasureOf(eId)) t->hId = hero->hId;
}

void PNAllHeroData::removeTreasureInHero(PNHeroDescInfo* hero, int slot) {
    if (!validSlot(hero, slot)) return;
    auto* old = treasureOf(hero->treasureGroup[slot]);
    if (!old) return;
    hero->treasureGroup[slot] = 0;
    old->hId = 0;
}

// Works from the treasure's side alone and does not touch a hero's treasureGroup.
void PNAllHeroData::removeTreasure(int eId) {
    if (auto* t = treasureOf(eId)) t->hId = 0;
}
