#pragma once

#include <json/json.h>

#include <cstdint>
#include <vector>

namespace standin {

/// A small battle simulator: from the two teams and a seed it plays the fight and writes it as the game
/// reads it ("fightInfo" with "isWin", "pkHero" and "process": rounds of 13-element steps). The same teams
/// and seed always give the same fight.
class FightSimulator {
public:
    struct Fighter {
        int hId = 0;
        int confId = 0;
        int level = 1;
        int position = 1;
        int hp = 1;
        int attack = 1;
        int defense = 0;
        int star = 1;
        int boss = 0;
        int reward = 0;
        std::vector<int> skills;
        /// A worn treasure (ids up to 2999) that shows its effect at the start; 0 none.
        int treasure = 0;
    };
    struct Team {
        std::vector<Fighter> fighters;
        /// The pet that joins once (1 to 5); 0 none.
        int pet = 0;
    };

    static constexpr int kMaxRounds = 20;
    static constexpr int kFirstPetSkill = 30101;
    static constexpr int kStepElements = 13;

    /// The "fightInfo" object of the fight of `first` (the player) against `second`.
    static Json::Value simulate(const Team& first, const Team& second, std::uint32_t seed);
    /// A seed made from a few numbers (account, stage, attempt), the same on every run.
    static std::uint32_t seedOf(std::initializer_list<std::uint64_t> parts);
};

}  // namespace standin
