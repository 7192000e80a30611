#pragma once
/// What the hostile runs share of their choices: the ways a reply is spoilt, the seed (printed, and
/// given again by PELNO_SEED), the long run (PELNO_LONG=1) and the kind a run keeps to (PELNO_KIND).

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <string>

namespace hostile {

inline constexpr const char* kKinds[] = {"refuse",      "timeout",    "drop",      "broken", "empty",
                                         "dropMembers", "wrongKind",  "negative",  "huge",   "emptied",
                                         "unknownIds",  "formatText", "parentPath"};
inline constexpr std::size_t kKindCount = std::size(kKinds);

inline std::uint64_t runSeed() {
    static const std::uint64_t seed = [] {
        if (const char* given = std::getenv("PELNO_SEED"); given && *given)
            return std::uint64_t{std::strtoull(given, nullptr, 10)};
        return static_cast<std::uint64_t>(std::random_device{}());
    }();
    return seed;
}

inline bool longRun() {
    const char* value = std::getenv("PELNO_LONG");
    return value && std::string(value) == "1";
}

/// The one kind PELNO_KIND names, or empty.
inline std::string onlyKind() {
    const char* only = std::getenv("PELNO_KIND");
    return only ? only : "";
}

inline bool kindWanted(const std::string& kind) { return onlyKind().empty() || kind == onlyKind(); }

inline std::uint64_t mix(std::uint64_t seed, const std::string& text) { return seed ^ std::hash<std::string>{}(text); }

}  // namespace hostile
