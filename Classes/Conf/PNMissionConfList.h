#pragma once
/// The campaign maps of "CONF/missions.txt": name, picture, place on the map pages and stages.

#include <string>
#include <vector>

#include "Data/InsertionMap.h"
#include "engine/Ref.h"

/// One map.
class PNMissionConf : public engine::Ref {
public:
    static PNMissionConf* create() { return engine::makeWith<PNMissionConf>(); }
    int ID = 0;
    std::string NAME, PIC;
    int PAGE = 0, INDEX = 0, PAGETAG = 0;
    std::vector<int> COPIES;
    [[nodiscard]] int copyCount() const { return static_cast<int>(COPIES.size()); }
};

class PNMissionConfList : public engine::Ref {
public:
    static constexpr const char* kFile = "CONF/missions.txt";
    static PNMissionConfList* getInstance();
    [[nodiscard]] PNMissionConf* getMissionConfByID(int id) const { return m_missions.find(id); }
    /// Every map in file order.
    [[nodiscard]] std::vector<engine::RefPtr<PNMissionConf>> getAll() const { return m_missions.values(); }
    [[nodiscard]] int count() const { return static_cast<int>(m_missions.size()); }

private:
    void load();
    InsertionMap<PNMissionConf> m_missions;
};
