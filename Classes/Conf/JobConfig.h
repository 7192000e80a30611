/*
 * Holds the effect, bullet, actor effect and buff values of one table element as plain public
 * members, with records found by tag.
 */
#pragma once
/// The animation data of a skill or attack kind, read by the battle views.

#include <cstdint>

#include "Conf/ConfigTable.h"
#include "frame/VOBase.h"

class JobConfig : public VOBase {
public:
    static constexpr const char* kFile = "CONF/config_job.json";
    static JobConfig* getByTag(int tag);
    static JobConfig* createRecord(const Json::Value& value);
    // Asking does not load the table: the answer is 0 until a lookup has done so.
    static int version();
    bool initWithValue(const Json::Value& value) override;

    int tag = 0, skillType = 0;
    float nextDelay = 1.0f;
    int numEffectFrames = 0, numEffectionFrames = 0;
    float effectOffsetX = 0, effectOffsetY = 0, effectAnimateDelay = 0.05f;
    int numBulletFrames = 0, effectType = 0;
    bool hasActorEffect = false;
    // This count and the offsets below are meaningful only while hasActorEffect is true.
    int numActorEffectFrames = 0;
    float actorEffectOffsetX = 0, actorEffectOffsetY = 0, actorEffectAnimateDelay = 0.05f;
    int buffType = 0;
    // Filled for buffType 2 and 5 only.
    std::uint8_t buffColorR = 0, buffColorG = 0, buffColorB = 0;
    // Filled for buffType 3 and 4 only, else 0.
    float buffHeroScale = 0;
    int skillEffectType = 0;
};
