#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

namespace standin {

class World;

/// The two kinds of account a name can start as: `new`, a player who has seen nothing yet, and `veteran`,
/// with every feature open and something in every list.
class AccountTemplates {
public:
    static constexpr const char* kVeteran = "veteran";

    /// The starting document for an account of that name (`veteran` for that one name, `new` for any other).
    static Json::Value forName(const std::string& name, const World& world, std::int64_t now);
    static Json::Value fresh(const World& world, std::int64_t now);
    static Json::Value veteran(const World& world, std::int64_t now);
    /// The account named `new`: a fresh player set up to play the player guide through.
    static Json::Value guided(const World& world, std::int64_t now);
    static constexpr const char* kGuided = "new";
};

}  // namespace standin
