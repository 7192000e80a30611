/*
 * Turns a JSON array from a battle record into a value change; an entry that is no array or has
 * fewer than three elements makes create() return null.
 */
#include "Battle/BattleDeltaVO.h"

#include "frame/JsonView.h"

namespace {
constexpr int kRequired = 3;
}

BattleDeltaVO* BattleDeltaVO::create(const Json::Value& entry) {
    auto* vo = engine::makeWith<BattleDeltaVO>();
    return vo->initWithValue(entry) ? vo : nullptr;
}

bool BattleDeltaVO::initWithValue(const Json::Value& entry) {
    VOBase::initWithValue(entry);
    JsonView e(m_value);
    if (!e.isArray() || e.size() < kRequired) return false;
    kind = e[0].asInt();
    target = e[1].asInt();
    value = e[2].asInt();
    critical = e[3].asBool();
    style = e[4].asInt();
    return true;
}
