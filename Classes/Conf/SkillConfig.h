/*
 * Declares a skill record whose four integers start at 0, with static access by tag to the table
 * of such records.
 */
#pragma once
/// The skill table.

#include "Conf/ConfigTable.h"
#include "Conf/ObjectConfig.h"

class SkillConfig : public ObjectConfig {
public:
    static constexpr const char* kFile = "CONF/config_skill.json";
    static SkillConfig* getByTag(int tag);
    static SkillConfig* createRecord(const Json::Value& value);
    static int version();

    int type = 0, effectValue = 0, position = 0, turn = 0;

protected:
    void readMembers() override;
};
