/*
 * Remembers one map id on a process-wide instance, 0 until setMapId runs.
 */
#pragma once
/// The tower map being played.

#include "engine/Ref.h"

class TowerModel : public engine::Ref {
public:
    static TowerModel* getInstance();
    [[nodiscard]] int getMapId() const { return m_mapId; }
    void setMapId(int v) { m_mapId = v; }

private:
    int m_mapId = 0;
};
