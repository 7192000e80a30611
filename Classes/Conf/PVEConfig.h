#pragma once
/// The campaign stage table: rewards, daily limit and name of each stage.

#include <string>
#include <vector>

#include "Conf/ConfigTable.h"
#include "frame/VOBase.h"

class PVEConfig : public VOBase {
public:
    static constexpr const char* kFile = "CONF/config_pve.json";
    static PVEConfig* getByTag(int tag);
    static PVEConfig* createRecord(const Json::Value& value);
    static int version();
    bool initWithValue(const Json::Value& value) override;

    /// The stage's name from the bundle "pve<tag>".
    [[nodiscard]] std::string getName() const;

    int tag = 0, exp = 0, cash = 0, times = 0, rebirth = 0;
    std::vector<int> reward;
};
