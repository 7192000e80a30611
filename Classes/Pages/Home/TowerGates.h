#pragma once
/// The gates a tower page shows, as the server last listed them, and the attempt counts a reply
/// reports for one of them, found by its configuration id.

#include <vector>

#include "Conf/ExpTowerConfig.h"
#include "frame/JsonView.h"

class TowerGates {
public:
    /// Replaces the gates with those of the list, in its order.
    void parse(JsonView list);
    /// The gate with this configuration id, or null.
    [[nodiscard]] ExpTowerConfig* find(int confId) const;
    /// "nowNumber" and "maxNumber" of a reply, each when present, into that gate; false when no
    /// gate has the id.
    bool applyCounts(int confId, JsonView reply) const;
    [[nodiscard]] const std::vector<engine::RefPtr<ExpTowerConfig>>& all() const { return m_gates; }

private:
    std::vector<engine::RefPtr<ExpTowerConfig>> m_gates;
};
