/*
 * Reads one special death from a JSON array; create gives null for a malformed entry.
 */
#include "Battle/BattleDeadEffectVO.h"

#include "frame/JsonView.h"

namespace {
// The hit points are a third element that an entry may leave out.
constexpr int kRequired = 2;
}

BattleDeadEffectVO* BattleDeadEffectVO::create(const Json::Value& entry) {
    auto* vo = engine::makeWith<BattleDeadEffectVO>();
    return vo->initWithValue(entry) ? vo : nullptr;
}

bool BattleDeadEffectVO::initWithValue(const Json::Value& entry) {
    VOBase::initWithValue(entry);
    JsonView e(m_value);
    if (!e.isArray() || e.size() < kRequired) return false;
    hId = e[0].asInt();
    kind = e[1].asInt();
    hp = e[2].asInt();
    return true;
}
