#pragma once
/// The fate table: the bonus of a fate and the heroes it needs.

#include <vector>

#include "Conf/ConfigTable.h"
#include "Conf/ObjectConfig.h"

class YuanConfig : public ObjectConfig {
public:
    static constexpr const char* kFile = "CONF/config_yuan.json";
    static YuanConfig* getByTag(int tag);
    static YuanConfig* createRecord(const Json::Value& value);
    static int version();

    double attack = 0, defense = 0, hp = 0;
    std::vector<int> fate;

protected:
    void readMembers() override;
};
