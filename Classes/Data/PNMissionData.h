#pragma once
/// Campaign progress: one record per map of the mission table with one record per stage,
/// the current map, the map being viewed and the map just unlocked.

#include <vector>

#include "Data/InsertionMap.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/QxEventDispatcher.h"

/// One stage of a map.
class PNCopyInfo : public engine::Ref {
public:
    static PNCopyInfo* create() { return engine::makeWith<PNCopyInfo>(); }
    int confId = 0, star = 0, enter = 0, vipEnter = 0, open = 0;
};

/// One map.
class PNMissionInfo : public engine::Ref {
public:
    static PNMissionInfo* create() { return engine::makeWith<PNMissionInfo>(); }
    int confId = 0, open = 0, achieve = 0, lastTime = 0, currStar = 0, maxStar = 0, cash = 0, taxes = 0, starAward = 0;
    std::vector<engine::RefPtr<PNCopyInfo>> copies;
};

class PNMissionData : public engine::Ref, public QxEventDispatcher {
public:
    static constexpr const char* kMissionChangeEvent = "MISSIONCHANGE_EVENT";

    static PNMissionData* getInstance();
    static void reload();

    void getMissionDatabyJson(JsonView maps);
    /// Logs one line when absent.
    [[nodiscard]] PNMissionInfo* getMissionInfoByConfID(int id) const;
    [[nodiscard]] std::vector<engine::RefPtr<PNMissionInfo>> getAllMission() const { return m_items.values(); }

    /// The highest map present in the last reply (1 at start).
    [[nodiscard]] int getCurrentMission() const { return m_current; }
    /// The map the campaign map page shows.
    [[nodiscard]] int getViewedMission() const { return m_viewed; }
    void setViewedMission(int id) { m_viewed = id; }
    /// The map of a first full clear, to be announced; 0 when none.
    [[nodiscard]] int getNewlyUnlocked() const { return m_newlyUnlocked; }
    void setNewlyUnlocked(int id) { m_newlyUnlocked = id; }

private:
    void initData();

    InsertionMap<PNMissionInfo> m_items;
    int m_current = 1;
    int m_viewed = 1;
    int m_newlyUnlocked = 0;
};
