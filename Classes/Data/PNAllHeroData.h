#pragma once
/// The player's hero cards: the battle heroes of the formation and the reserve, both kept in
/// arrival order. Pages read sorted and filtered lists; changes are announced on the store.

#include <json/value.h>

#include <vector>

#include "Data/AwardList.h"
#include "Data/InsertionMap.h"
#include "Data/PNHeroDescInfo.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/QxEventDispatcher.h"

using HeroList = std::vector<engine::RefPtr<PNHeroDescInfo>>;

class PNAllHeroData : public engine::Ref, public QxEventDispatcher {
public:
    static constexpr const char* kBattleHeroEvent = "BATTLEHERO_EVNET";
    static constexpr const char* kUnBattleHeroEvent = "UNBATTLEHERO_EVNET";
    /// Sort keys and orders of getHerosByCondition.
    static constexpr int kSortByStar = 5;
    static constexpr int kSortByLevel = 6;
    static constexpr int kDescending = 1;
    static constexpr int kListBattle = 1;
    static constexpr int kListReserve = 2;
    static constexpr int kListAll = 3;

    static PNAllHeroData* getInstance();
    /// Logout: drops the store.
    static void reload();

    /// Fills a card from hero JSON (current: the values with their equipment; else "…Original").
    static void parseHeroData(PNHeroDescInfo* hero, JsonView json, bool current);

    void getBattleHeroDatabyJson(JsonView list, bool current);
    void getUnBattleHeroDatabyJson(JsonView list);
    void addUserDataByJson(JsonView list, AwardList* awards = nullptr);
    void addOneHeroByJson(JsonView json);
    void updateHeroByJson(JsonView json);
    void updateHerosByJson(JsonView list);
    void deleteUnBattleHero(int hId);
    void deleteUnBattleHeroArray(JsonView ids);
    void removeHeroById(int hId);

    [[nodiscard]] PNHeroDescInfo* getHeroInfobyID(int hId) const;
    [[nodiscard]] HeroList getEmbattleHeros() const;
    [[nodiscard]] HeroList getunEmbattleHeros() const;
    /// listKind 1 battle, 2 reserve, 3 both (when no list is given); sortKind 5 star, 6 level,
    /// else row class; order 1 descending; excludeHId removes that card.
    HeroList getHerosByCondition(int listKind, int sortKind, int order, int excludeHId,
                                 const HeroList* list = nullptr) const;
    [[nodiscard]] HeroList getAllHeros(int sortKind, int order) const;
    [[nodiscard]] int fightpoint() const;
    [[nodiscard]] int getLeaderValue() const;
    [[nodiscard]] PNHeroDescInfo* getHeroInfobyEquipid(int eId) const;
    [[nodiscard]] PNHeroDescInfo* getHeroInfobyPosition(int position) const;
    [[nodiscard]] static bool isHaveTreasure(const PNHeroDescInfo* hero);

    /// Treasure slots; a slot outside the hero's list does nothing.
    void addTreasureInHero(PNHeroDescInfo* hero, int slot, int eId);
    void replaceHeroTreasure(PNHeroDescInfo* hero, int slot, int eId);
    void removeTreasureInHero(PNHeroDescInfo* hero, int slot);
    void removeTreasure(int eId);

    [[nodiscard]] const InsertionMap<PNHeroDescInfo>& battleHeroes() const { return m_battle; }
    [[nodiscard]] const InsertionMap<PNHeroDescInfo>& reserveHeroes() const { return m_reserve; }
    [[nodiscard]] int getTotalPower() const { return m_totalPower; }
    /// What the store holds, and putting it back (announced as a change of the formation): for a showing that must
    /// leave the player as it found them.
    struct Contents {
        InsertionMap<PNHeroDescInfo> battle, reserve;
        int totalPower = 0;
    };
    [[nodiscard]] Contents contents() const { return {m_battle, m_reserve, m_totalPower}; }
    void restore(Contents contents);
    void setTotalPower(int n) { m_totalPower = n; }

private:
    InsertionMap<PNHeroDescInfo> m_battle;
    InsertionMap<PNHeroDescInfo> m_reserve;
    int m_totalPower = 0;
};
