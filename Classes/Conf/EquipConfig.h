#pragma once
/// The equipment table: kind (1 weapon, 2 armour, 3 belt, 4 treasure) and attribute.

#include "Conf/ConfigTable.h"
#include "Conf/ObjectConfig.h"

class EquipConfig : public ObjectConfig {
public:
    static constexpr const char* kFile = "CONF/config_equip.json";
    static EquipConfig* getByTag(int tag);
    static EquipConfig* createRecord(const Json::Value& value);
    static int version();

    int type = 0;
    int attribute = 0;

protected:
    void readMembers() override;
};
