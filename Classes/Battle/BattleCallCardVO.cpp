/*
 * Reads one called fighter from a JSON array; create gives null for a malformed entry, so callers
 * must test the result.
 */
#include "Battle/BattleCallCardVO.h"

#include "frame/JsonView.h"

namespace {
constexpr int kRequired = 2;
}

BattleCallCardVO* BattleCallCardVO::create(const Json::Value& entry) {
    auto* vo = engine::makeWith<BattleCallCardVO>();
    return vo->initWithValue(entry) ? vo : nullptr;
}

bool BattleCallCardVO::initWithValue(const Json::Value& entry) {
    VOBase::initWithValue(entry);
    JsonView e(m_value);
    // Checked before either field is set.
    if (!e.isArray() || e.size() < kRequired) return false;
    hId = e[0].asInt();
    slot = e[1].asInt();
    return true;
}
