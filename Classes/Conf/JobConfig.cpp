/*
 * Fills the animation records of the job table. The first lookup loads the table, which calls
 * createRecord for its elements, and that passes each one to initWithValue. Delays have fallback
 * values, while the actor effect and buff members are read only for the records that use them.
 */
#include "Conf/JobConfig.h"

#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

namespace {
constexpr float kNextDelay = 1.0f;
// The longer fallback, for records with skillType 1.
constexpr float kSkillNextDelay = 1.2f;
constexpr float kFrameDelay = 0.05f;
}  // namespace

namespace {
ConfigTable<JobConfig>& table() {
    static ConfigTable<JobConfig> t(JobConfig::kFile);
    return t;
}
}  // namespace

JobConfig* JobConfig::getByTag(int tag) { return table().find(tag); }
int JobConfig::version() { return table().version(); }

JobConfig* JobConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<JobConfig>();
    record->initWithValue(value);
    return record;
}

bool JobConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    const JsonView v(m_value);
    tag = getInt("tag");
    skillType = getInt("skillType");
    // Presence is tested, not the value, so a 0 written in the table is kept. Without the key,
    // skillType 1 gives 1.2 and any other type 1.0. skillType must therefore be read first.
    nextDelay = v.has("nextDelay") ? static_cast<float>(getDouble("nextDelay"))
                                   : (skillType == 1 ? kSkillNextDelay : kNextDelay);
    numEffectFrames = getInt("numEffectFrames");
    numEffectionFrames = getInt("numEffectionFrames");
    effectOffsetX = static_cast<float>(getDouble("effectOffsetX"));
    effectOffsetY = static_cast<float>(getDouble("effectOffsetY"));
    effectAnimateDelay =
        v.has("effectAnimateDelay") ? static_cast<float>(getDouble("effectAnimateDelay")) : kFrameDelay;
    numBulletFrames = getInt("numBulletFrames");
    effectType = getInt("effectType");
    hasActorEffect = getBool("hasActorEffect");
    // Set before the branch, so the delay is 0.05 both without an actor effect and when the effect
    // names no delay.
    actorEffectAnimateDelay = kFrameDelay;
    if (hasActorEffect) {
        numActorEffectFrames = getInt("numActorEffectFrames");
        actorEffectOffsetX = static_cast<float>(getDouble("actorEffectOffsetX"));
        actorEffectOffsetY = static_cast<float>(getDouble("actorEffectOffsetY"));
        if (v.has("actorEffectAnimateDelay"))
            actorEffectAnimateDelay = static_cast<float>(getDouble("actorEffectAnimateDelay"));
    }
    buffType = getInt("buffType");
    // Other buff types do not read the colour, which stays 0, 0, 0 in a new record.
    if (buffType == 2 || buffType == 5) {
        const engine::Color3B c = JsonUtil::getColor(at("buffColor"));
        buffColorR = c.r;
        buffColorG = c.g;
        buffColorB = c.b;
    }
    // Types 3 and 4 carry a scale instead of a colour.
    if (buffType == 3 || buffType == 4) buffHeroScale = static_cast<float>(getDouble("buffHeroScale"));
    skillEffectType = getInt("skillEffectType");
    return true;
}
