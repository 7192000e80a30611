#pragma once
/// The treasure table; a treasure's kind is (tag - 2000) mod 100, its next star is tag + 100.

#include <string>

#include "Conf/ConfigTable.h"
#include "Conf/ObjectConfig.h"

class TreasureConfig : public ObjectConfig {
public:
    static constexpr const char* kFile = "CONF/config_treasure.json";
    static TreasureConfig* getByTag(int tag);
    static TreasureConfig* createRecord(const Json::Value& value);
    static int version();

    [[nodiscard]] int kind() const { return (tag - 2000) % 100; }

    int skillType = 0;

protected:
    void readMembers() override;
};
