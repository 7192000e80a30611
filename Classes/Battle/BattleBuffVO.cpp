/*
 * Reads one buff entry of a step from a JSON array; create gives null for a malformed entry, so
 * callers must test the result.
 */
#include "Battle/BattleBuffVO.h"

#include "frame/JsonView.h"

namespace {
constexpr int kRequired = 3;
}

BattleBuffVO* BattleBuffVO::create(const Json::Value& entry) {
    auto* vo = engine::makeWith<BattleBuffVO>();
    return vo->initWithValue(entry) ? vo : nullptr;
}

bool BattleBuffVO::initWithValue(const Json::Value& entry) {
    VOBase::initWithValue(entry);
    JsonView e(m_value);
    // Checked before any field is set.
    if (!e.isArray() || e.size() < kRequired) return false;
    source = e[0].asInt();
    target = e[1].asInt();
    buffId = e[2].asInt();
    return true;
}
