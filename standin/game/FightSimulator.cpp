/*
 * Plays a whole fight in memory and records each action as a JSON step. All fighters of both sides
 * stand in one list ordered by position, and each round goes through it, letting the living act.
 * Random numbers come from one seeded generator, so the order of the draws is part of the result:
 * adding, dropping or moving a draw changes the fight a seed gives. The winner can be asked for
 * only after the battle has run, as it is read from the hit points left.
 */
#include "game/FightSimulator.h"

#include <algorithm>
#include <random>

namespace standin {

namespace {

constexpr int kSkillEvery = 3;
constexpr int kCriticalPercent = 15;
constexpr int kCriticalFactorPercent = 150;
constexpr int kSpreadPercent = 20;
constexpr int kPetDamagePercent = 10;
constexpr int kDeltaHp = 1;
constexpr int kActionTreasure = -2;
constexpr int kActionHit = 1;
// The pet's number is subtracted from its side's base: pet 3 acts as -13 for the first team and as
// -23 for the second.
constexpr int kOwnPetBase = -10;
constexpr int kFoePetBase = -20;

// The hit points here fall during the fight, while those inside the fighter keep the starting
// value, which pet damage is reckoned from.
struct Live {
    FightSimulator::Fighter fighter;
    bool foe = false;
    int hp = 0;
    int turns = 0;
};

Json::Value ints(std::initializer_list<int> values) {
    Json::Value list(Json::arrayValue);
    for (int v : values) list.append(v);
    return list;
}

// Elements 2 to 12 start as empty arrays, except element 10, which is false. Later code appends to
// elements 2, 3, 4 and 11 by index, so they must exist as arrays beforehand.
Json::Value emptyStep(int actor, int action) {
    Json::Value step(Json::arrayValue);
    step.append(actor);
    step.append(action);
    for (int i = 2; i < FightSimulator::kStepElements; ++i) {
        step.append(i == 10 ? Json::Value(false) : Json::Value(Json::arrayValue));
    }
    return step;
}

Json::Value heroEntry(const FightSimulator::Fighter& f) {
    Json::Value e;
    e["hId"] = f.hId;
    e["confId"] = f.confId;
    e["level"] = f.level;
    e["boss"] = f.boss;
    e["position"] = f.position;
    e["hp"] = f.hp;
    e["lastHp"] = f.hp;
    e["hpMax"] = f.hp;
    e["reward"] = f.reward;
    e["star"] = f.star;
    e["skills"] = Json::Value(Json::arrayValue);
    for (int s : f.skills) e["skills"].append(s);
    return e;
}

class Battle {
public:
    Battle(const FightSimulator::Team& first, const FightSimulator::Team& second, std::uint32_t seed)
        : m_random(seed), m_pets{first.pet, second.pet} {
        for (const auto& f : first.fighters) m_fighters.push_back({f, false, f.hp, 0});
        for (const auto& f : second.fighters) m_fighters.push_back({f, true, f.hp, 0});
        // Lower positions act first, and on equal positions the first team goes before the second.
        // The stable sort keeps the given order for fighters of one team who share a position.
        std::stable_sort(m_fighters.begin(), m_fighters.end(), [](const Live& a, const Live& b) {
            return a.fighter.position != b.fighter.position ? a.fighter.position < b.fighter.position : !a.foe && b.foe;
        });
    }

    Json::Value run() {
        Json::Value process(Json::arrayValue);
        // The fight ends when a side has nobody standing or after the last round. If a team is
        // empty from the start, no round is written.
        for (int round = 0; round < FightSimulator::kMaxRounds && !over(); ++round) {
            Json::Value steps(Json::arrayValue);
            if (round == 0) openingSteps(steps);
            for (auto& live : m_fighters) {
                // Checked before each turn and not just each round: a turn needs a living
                // opponent, since it uses its target without a null check.
                if (over()) break;
                if (live.hp > 0) steps.append(turn(live));
            }
            process.append(steps);
        }
        return process;
    }

    // A fight that runs out of rounds with both sides standing counts as lost for the first team.
    [[nodiscard]] bool firstWins() const { return !alive(true) && alive(false); }

private:
    [[nodiscard]] bool alive(bool foe) const {
        return std::any_of(m_fighters.begin(), m_fighters.end(),
                           [&](const Live& l) { return l.foe == foe && l.hp > 0; });
    }
    [[nodiscard]] bool over() const { return !alive(true) || !alive(false); }

    // Gives 0 to below - 1. The plain remainder gives the same numbers with every standard
    // library, which the standard distributions do not promise.
    int roll(int below) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(std::max(below, 1))); }

    // The list is sorted, so this finds the living fighter with the lowest position on that side.
    Live* target(bool foeSide) {
        for (auto& l : m_fighters) {
            if (l.foe == foeSide && l.hp > 0) return &l;
        }
        return nullptr;
    }

    // Treasures show their effect first, then each side's pet strikes the other side once.
    void openingSteps(Json::Value& steps) {
        for (auto& l : m_fighters) {
            if (l.fighter.treasure == 0) continue;
            Json::Value step = emptyStep(l.fighter.hId, kActionTreasure);
            step[11].append(ints({l.fighter.treasure, 0, l.fighter.hId, 0}));
            steps.append(step);
        }
        for (int side = 0; side < 2; ++side) {
            // The first team's pet strikes first; if it brings down the whole other side, the
            // second pet no longer acts.
            if (m_pets[side] > 0 && !over()) steps.append(petStep(side == 1));
        }
    }

    Json::Value petStep(bool foe) {
        const int pet = m_pets[foe ? 1 : 0];
        Json::Value step = emptyStep((foe ? kFoePetBase : kOwnPetBase) - pet, FightSimulator::kFirstPetSkill + pet - 1);
        for (auto& l : m_fighters) {
            if (l.foe == foe || l.hp <= 0) continue;
            // A tenth of the starting hit points, not of those left: 250 gives 25, and small
            // values still lose 1.
            const int damage = std::max(1, l.fighter.hp * kPetDamagePercent / 100);
            hurt(step, l, damage, false);
        }
        return step;
    }

    Json::Value turn(Live& actor) {
        ++actor.turns;
        // Counts the fighter's own turns, so skills come on turns 3, 6, 9 and so on; only the
        // first skill of the list is used.
        const bool skill = !actor.fighter.skills.empty() && actor.turns % kSkillEvery == 0;
        Json::Value step = emptyStep(actor.fighter.hId, skill ? actor.fighter.skills.front() : kActionHit);
        Live* victim = target(!actor.foe);
        // Yields 80 to 120 percent. This draw and the critical one are made on every turn, in this
        // order.
        const int spread = 100 - kSpreadPercent + roll(2 * kSpreadPercent + 1);
        const bool critical = roll(100) < kCriticalPercent;
        // Attack 100 against defense 40 gives 80; a spread of 110 makes it 88, a critical hit 132,
        // and a skill on top 264.
        int damage = std::max(1, actor.fighter.attack - victim->fighter.defense / 2) * spread / 100;
        if (critical) damage = damage * kCriticalFactorPercent / 100;
        if (skill) damage *= 2;
        // The spread can round a damage of 1 down to 0, so the minimum is applied once more.
        hurt(step, *victim, std::max(1, damage), critical);
        return step;
    }

    void hurt(Json::Value& step, Live& victim, int damage, bool critical) {
        // Damage is capped at what the victim has left, so hit points never fall below 0 and the
        // step reports the real loss.
        const int dealt = std::min(damage, victim.hp);
        victim.hp -= dealt;
        step[2].append(victim.fighter.hId);
        Json::Value delta(Json::arrayValue);
        delta.append(kDeltaHp);
        delta.append(victim.fighter.hId);
        delta.append(-dealt);
        delta.append(critical);
        delta.append(0);
        step[3].append(delta);
        if (victim.hp <= 0) step[4].append(victim.fighter.hId);
    }

    std::mt19937 m_random;
    int m_pets[2];
    std::vector<Live> m_fighters;
};

}  // namespace

Json::Value FightSimulator::simulate(const Team& first, const Team& second, std::uint32_t seed) {
    Battle battle(first, second, seed);
    Json::Value info;
    // Both lists are set first, so that an empty team is written as an empty array and not as
    // null.
    info["pkHero"]["first"] = Json::Value(Json::arrayValue);
    info["pkHero"]["second"] = Json::Value(Json::arrayValue);
    for (const auto& f : first.fighters) info["pkHero"]["first"].append(heroEntry(f));
    for (const auto& f : second.fighters) info["pkHero"]["second"].append(heroEntry(f));
    // Must come before the winner is read, as it plays the fight.
    info["process"] = battle.run();
    info["isWin"] = battle.firstWins();
    return info;
}

std::uint32_t FightSimulator::seedOf(std::initializer_list<std::uint64_t> parts) {
    // FNV-1a over the parts' bytes: stable across runs and machines.
    std::uint64_t hash = 1469598103934665603ULL;
    for (std::uint64_t part : parts) {
        for (int i = 0; i < 8; ++i) {
            // Shifting takes the low byte first on any machine, whatever its byte order.
            hash ^= (part >> (8 * i)) & 0xFF;
            hash *= 1099511628211ULL;
        }
    }
    // Folds the upper half into the lower, so that all 64 bits influence the seed.
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace standin
