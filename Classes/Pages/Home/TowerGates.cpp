/*
 * Holds the listed gates and updates their attempt counts in place.
 */
#include "Pages/Home/TowerGates.h"

void TowerGates::parse(JsonView list) {
    m_gates.clear();
    for (const JsonView& element : list.elements()) {
        engine::RefPtr<ExpTowerConfig> gate(ExpTowerConfig::create());
        gate->parseExpTower(element);
        m_gates.push_back(gate);
    }
}

// The list keeps ownership; a caller that needs the gate after the next parse must hold its own
// reference. With duplicate ids, the first is returned.
ExpTowerConfig* TowerGates::find(int confId) const {
    for (const auto& gate : m_gates)
        if (gate->confId == confId) return gate.get();
    return nullptr;
}

bool TowerGates::applyCounts(int confId, JsonView reply) const {
    ExpTowerConfig* gate = find(confId);
    if (!gate) return false;
    // A reply carrying just one count leaves the other unchanged.
    if (reply["nowNumber"]) gate->nowNumber = reply["nowNumber"].asInt();
    if (reply["maxNumber"]) gate->maxNumber = reply["maxNumber"].asInt();
    return true;
}
