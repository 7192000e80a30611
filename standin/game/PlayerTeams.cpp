/*
 * Builds battle teams from two sources: the heroes an account has placed, and the hero ids listed
 * for a computer-made player. Both go through the same card description, so their figures follow
 * the same rules.
 */
#include "game/PlayerTeams.h"

#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"

namespace standin {

namespace {
constexpr int kFirstPlace = 1;
constexpr int kLastPlace = 6;
}  // namespace

// Returns a pointer into the world's list, or null for an unknown id, which callers must check.
const Json::Value* PlayerTeams::player(const World& world, const std::string& userId) {
    for (const auto& player : world.players())
        if (player["userId"].asString() == userId) return &player;
    return nullptr;
}

bool PlayerTeams::listed(const Json::Value& ids, const std::string& id) {
    for (const auto& e : ids)
        if (e.asString() == id) return true;
    return false;
}

FightSimulator::Team PlayerTeams::own(const World& world, const Json::Value& account) {
    FightSimulator::Team team;
    for (const auto& stored : account["heroes"]) {
        const int position = JsonText::toInt(stored["position"]);
        // Heroes at a position outside 1 to 6 stay out of the fight.
        if (position >= kFirstPlace && position <= kLastPlace)
            team.fighters.push_back(HeroCards::fighterOf(HeroCards::describe(world, stored)));
    }
    return team;
}

Json::Value PlayerTeams::cards(const World& world, const Json::Value& player, int hIdBase) {
    Json::Value cards(Json::arrayValue);
    const int level = JsonText::toInt(player["level"]);
    int slot = 0;
    for (const auto& confId : player["heroes"]) {
        ++slot;
        // Card ids and positions follow the list order: with a base of 100 the first hero is 101
        // at position 1. All share the player's level. The base should keep these ids apart from
        // the other team's, since battle steps name fighters by id alone.
        cards.append(HeroCards::describe(world, HeroCards::stored(hIdBase + slot, confId.asInt(), level, slot)));
    }
    return cards;
}

FightSimulator::Team PlayerTeams::foes(const World& world, const Json::Value& player, int hIdBase) {
    FightSimulator::Team team;
    for (const auto& card : cards(world, player, hIdBase)) team.fighters.push_back(HeroCards::fighterOf(card));
    return team;
}

}  // namespace standin
