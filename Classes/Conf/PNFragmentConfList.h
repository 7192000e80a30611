#pragma once
/// The scraps that make each treasure ("CONF/treasure.txt").

#include <vector>

#include "Data/InsertionMap.h"
#include "engine/Ref.h"

/// One treasure and its scrap ids in order.
class PNFragmentConf : public engine::Ref {
public:
    static PNFragmentConf* create() { return engine::makeWith<PNFragmentConf>(); }
    int ID = 0;
    std::vector<int> SCRAP;
};

class PNFragmentConfList : public engine::Ref {
public:
    static constexpr const char* kFile = "CONF/treasure.txt";
    static PNFragmentConfList* getInstance();
    /// Logs one line when absent.
    static PNFragmentConf* getTreasureConfByID(int id);

private:
    void load();
    InsertionMap<PNFragmentConf> m_treasures;
};
