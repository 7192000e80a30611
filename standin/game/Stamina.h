#pragma once

#include <json/json.h>

#include <cstdint>

namespace standin {

/// Power and vigour: they regain one point per interval up to a cap that grows with the level, and can be
/// bought a few times a day.
class Stamina {
public:
    enum class Kind { power, vigour };

    /// Regains what the time since the last look gives, stores it, and returns the reply block
    /// ("powerInfo" or "vigorInfo" form).
    static Json::Value info(Json::Value& account, Kind kind, std::int64_t now);
    /// A full store for a new account.
    static Json::Value full(Kind kind, int level, std::int64_t now);
    static int cap(Kind kind, int level);
};

}  // namespace standin
