/*
 * Reads one treasure effect from a positional JSON array; create() gives null when the array is
 * refused.
 */
#include "Battle/BattleTreasureEffectVO.h"

#include "frame/JsonView.h"

namespace {
constexpr int kRequired = 3;
}

BattleTreasureEffectVO* BattleTreasureEffectVO::create(const Json::Value& entry) {
    auto* vo = engine::makeWith<BattleTreasureEffectVO>();
    return vo->initWithValue(entry) ? vo : nullptr;
}

bool BattleTreasureEffectVO::initWithValue(const Json::Value& entry) {
    VOBase::initWithValue(entry);
    JsonView e(m_value);
    // Three elements suffice: [12, 0, 3] passes without the number at index 3.
    if (!e.isArray() || e.size() < kRequired) return false;
    treasureId = e[0].asInt();
    second = e[1].asInt();
    hId = e[2].asInt();
    number = e[3].asInt();
    return true;
}
