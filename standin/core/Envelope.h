#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "core/Action.h"

namespace standin {

class World;

/// Wraps an action's result in the reply every game request gets: code, server time, file versions, the
/// unread flags of the caller's account, and the payload under module, action and "data".
class Envelope {
public:
    static Json::Value wrap(const std::string& module, const std::string& action, const ActionResult& result,
                            const Json::Value* account, const World& world, std::int64_t now);
};

}  // namespace standin
