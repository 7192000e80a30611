/*
 * Turns one JSON entry into an owner, a skill id and four parallel columns, where index i across
 * t0 to t3 describes one fighter.
 */
#include "Battle/BattleSkillEffect.h"

#include "engine/Log.h"
#include "frame/JsonView.h"

namespace {
constexpr int kRequired = 2;
constexpr int kTupleSize = 4;
}  // namespace

BattleSkillEffect* BattleSkillEffect::create(const Json::Value& entry) {
    auto* vo = engine::makeWith<BattleSkillEffect>();
    return vo->initWithValue(entry) ? vo : nullptr;
}

bool BattleSkillEffect::initWithValue(const Json::Value& entry) {
    VOBase::initWithValue(entry);
    JsonView e(m_value);
    if (!e.isArray() || e.size() < kRequired) return false;
    owner = e[0].asInt();
    skillId = e[1].asInt();
    for (const JsonView& tuple : e[2].elements()) {
        // Checked before the first push, so a short tuple adds to no column and the lengths stay
        // equal.
        if (!tuple.isArray() || tuple.size() < kTupleSize) {
            engine::logMissing(fmt::format("battle: skill effect {} of {}: short tuple skipped", skillId, owner));
            continue;
        }
        t0.push_back(tuple[0].asInt());
        t1.push_back(tuple[1].asInt());
        t2.push_back(tuple[2].asInt());
        t3.push_back(tuple[3].asInt());
    }
    return true;
}

void BattleSkillEffect::eraseTuple(std::size_t i) {
    if (i >= t0.size()) return;
    // Later tuples move down by one, so a caller looping forward must look at index i again after
    // erasing.
    t0.erase(t0.begin() + static_cast<long>(i));
    t1.erase(t1.begin() + static_cast<long>(i));
    t2.erase(t2.begin() + static_cast<long>(i));
    t3.erase(t3.begin() + static_cast<long>(i));
}
