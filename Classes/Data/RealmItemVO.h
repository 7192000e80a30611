/*
 * Copies a server's id, name and status out of its JSON when initWithValue runs.
 */
#pragma once
/// One game server of the server list.

#include <string>

#include "engine/Ref.h"
#include "frame/VOBase.h"

class RealmItemVO : public VOBase {
public:
    // RealmsModel::parse compares serverStatus with this value.
    static constexpr int kHotStatus = 4;
    static RealmItemVO* create(const Json::Value& json);
    bool initWithValue(const Json::Value& value) override;

    int serverId = 0;
    std::string serverName;
    int serverStatus = 0;
};
