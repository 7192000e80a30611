/*
 * Turns a fight reply into teams, rounds of steps and rewards, then walks the steps with a cursor.
 * Teams are read before the process, because each step is checked against the fighters already
 * entered in m_byId. The cursor is a round index and a step index with two "last" flags that
 * startRound and nextStep keep in step with them; m_over ends the walk and makes currentStep null.
 * Rewards are read in both cases, with or without a fight.
 */
#include "Battle/BattleModel.h"

#include <fmt/format.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNFragmentData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "engine/Log.h"
#include "frame/WkUtils.h"

namespace {
// The flag may arrive as text; then only the exact word "true" counts, and "1" or "True" gives
// false.
bool lenientBool(JsonView v) { return v.isString() ? v.asString() == "true" : v.asBool(); }

bool isSlot(int slot) { return slot >= 1 && slot <= BattleModel::kSlots; }

/// Drops the entries whose fighter the predicate refuses, with one log line each.
template <class List, class Id, class Known>
void dropUnknown(List& list, const char* what, Id id, Known known, int round, int index) {
    // Returning false keeps the entry. Round and index count from zero and are logged from one.
    std::erase_if(list, [&](const auto& entry) {
        if (known(id(entry))) return false;
        engine::logMissing(fmt::format("battle: round {} step {}: {} of unknown fighter {} skipped", round + 1,
                                       index + 1, what, id(entry)));
        return true;
    });
}
}  // namespace

BattleModel* BattleModel::createWithValue(BattleType type, const Json::Value& reply) {
    auto* model = engine::makeWith<BattleModel>();
    return model->initWithValue(type, reply) ? model : nullptr;
}

bool BattleModel::initWithValue(BattleType type, const Json::Value& reply) {
    m_type = type;
    m_reply = reply;
    JsonView data(m_reply);
    if (data["fightInfo"].exists()) {
        m_star = data["star"].asInt();
        parseFight(data["fightInfo"]);
    } else {
        // A reply without a fight counts as won and is over at once, so the cursor never yields a
        // step.
        m_win = true;
        m_star = kStarWithoutFight;
        m_over = true;
    }
    parseRewards(data);
    // Must follow parseRewards, which saves the stored total in m_leadOld; set earlier, the new
    // total would be kept as the old one.
    if (data["userInfo"].has("lead")) PNUserData::getInstance()->setTotalLead(data["userInfo"]["lead"].asInt());
    return true;
}

void BattleModel::parseFight(JsonView fight) {
    m_win = lenientBool(fight["isWin"]);
    parseTeam(fight["pkHero"]["first"], false);
    parseTeam(fight["pkHero"]["second"], true);
    parseProcess(fight["process"]);
}

void BattleModel::parseTeam(JsonView team, bool isFoe) {
    auto& slots = isFoe ? m_foeHeroes : m_ownHeroes;
    for (const JsonView& entry : team.elements()) {
        engine::RefPtr<BattleHeroVO> hero = BattleHeroVO::create(entry.value(), isFoe);
        // Of two entries with the same hId the first one stays. Positions below 1 are refused,
        // which lets getNewFoeAtPosition use 0 for "none".
        if (!entry.isObject() || m_byId.contains(hero->hId) || hero->position < 1) {
            engine::logMissing(fmt::format("battle: fighter {} at position {} unreadable or repeated, skipped",
                                           hero->hId, hero->position));
            continue;
        }
        if (hero->position >= BattleHeroVO::kFirstLaterPosition) {
            m_laterFoes[hero->position] = hero;
        } else {
            slots[hero->position] = hero;
        }
        m_byId[hero->hId] = hero.get();
        // The first boss read fixes m_bossKind; own fighters are read before foes, and later
        // bosses do not change it.
        if (hero->isBoss && !m_hasBoss) {
            m_hasBoss = true;
            m_bossKind = hero->bossKind;
        }
    }
    // Lists the filled slots in rising order from 1 to 6; fighters kept for later positions are
    // not among them.
    auto& occupied = isFoe ? m_foeSlots : m_ownSlots;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (slots[slot]) occupied.push_back(slot);
    }
}

void BattleModel::parseProcess(JsonView process) {
    int roundNumber = 0;
    for (const JsonView& round : process.elements()) {
        Round steps;
        int index = 0;
        for (const JsonView& value : round.elements()) {
            engine::RefPtr<BattleStepVO> step = BattleStepVO::create(value.value());
            if (!step) {
                engine::logMissing(
                    fmt::format("battle: round {} step {}: not a step, skipped", roundNumber + 1, index + 1));
            } else {
                checkStep(*step, roundNumber, index);
                steps.push_back(step);
            }
            ++index;
        }
        // Empty rounds are not stored, but roundNumber still counts them, so log lines match the
        // reply: with the second of three rounds empty, the third is logged as round 3 yet sits at
        // index 1. The cursor relies on each stored round having a step.
        if (!steps.empty()) m_rounds.push_back(std::move(steps));
        ++roundNumber;
    }
    // From -1, nextRound opens round 0; with no stored round, 0 >= 0 holds and the record is over.
    m_roundIndex = -1;
    nextRound();
}

void BattleModel::checkStep(BattleStepVO& step, int round, int index) const {
    auto known = [this](int hId) { return isKnown(hId); };
    // An unknown actor is only marked and the step stays, while entries that name unknown fighters
    // are taken out of their lists below.
    step.actorKnown = step.isPetActor() || isKnown(step.actor);
    if (!step.actorKnown) {
        engine::logMissing(fmt::format("battle: round {} step {}: unknown actor {}", round + 1, index + 1, step.actor));
    }
    dropUnknown(
        step.targets, "target", [](int id) { return id; }, known, round, index);
    dropUnknown(
        step.deltas, "value change", [](const auto& d) { return d->target; }, known, round, index);
    dropUnknown(
        step.dead, "death", [](int id) { return id; }, known, round, index);
    auto buffTarget = [](const auto& b) { return b->target; };
    dropUnknown(step.buffsAdded, "buff", buffTarget, known, round, index);
    dropUnknown(step.buffsRemovedAfter, "buff", buffTarget, known, round, index);
    dropUnknown(step.buffsRemovedBefore, "buff", buffTarget, known, round, index);
    dropUnknown(
        step.deadEffects, "special death", [](const auto& d) { return d->hId; }, known, round, index);
    dropUnknown(
        step.skillEffects, "passive effect", [](const auto& s) { return s->owner; }, known, round, index);
    for (const auto& effect : step.skillEffects) {
        // Runs from the last tuple to the first, so that erasing one does not shift those still to
        // be checked. An effect that loses all its tuples stays in the list.
        for (std::size_t i = effect->size(); i-- > 0;) {
            if (known(effect->t0[i])) continue;
            engine::logMissing(fmt::format("battle: round {} step {}: passive effect on unknown fighter {} skipped",
                                           round + 1, index + 1, effect->t0[i]));
            effect->eraseTuple(i);
        }
    }
    dropUnknown(
        step.treasureEffects, "treasure effect", [](const auto& t) { return t->hId; }, known, round, index);
    // A call needs a fighter waiting at a later position and a target slot from 1 to 6.
    auto calledKnown = [this](const auto& card) { return getNewFoeAtPosition(card->hId) != 0 && isSlot(card->slot); };
    std::erase_if(step.callCards, [&](const auto& card) {
        if (calledKnown(card)) return false;
        engine::logMissing(fmt::format("battle: round {} step {}: call of fighter {} to slot {} skipped", round + 1,
                                       index + 1, card->hId, card->slot));
        return true;
    });
    // Comes last, once every list has reached its final content.
    step.reindex();
}

void BattleModel::parseRewards(JsonView reply) {
    // The rewards may sit in their own block or directly in the reply; userInfo is read from the
    // reply itself in either case.
    JsonView r = reply["awardInfo"].exists() ? reply["awardInfo"] : reply;
    m_cashDelta = r["cash"].asInt();
    m_expDelta = r["exp"].asInt();
    PNUserData* user = PNUserData::getInstance();
    // All old values must be taken before parseUserInfo updates the store, or the deltas would
    // come out as zero. A rise from level 10 to 12 gives m_levelDelta 2, and the lead and item
    // deltas compare the values for those two levels.
    const int levelOld = user->getLv();
    m_expOld = user->getExp();
    m_rankOld = user->getCurrentpaiming();
    m_pointOld = user->getpoint();
    m_leadOld = user->getTotalLead();
    const int leadOfOldLevel = WkUtils::getLingdaoli(levelOld);
    m_itemOld = user->getPosition(levelOld);
    user->parseUserInfo(reply["userInfo"]);
    const int levelNew = user->getLv();
    m_levelDelta = levelNew - levelOld;
    m_leadDelta = WkUtils::getLingdaoli(levelNew) - leadOfOldLevel;
    m_itemDelta = user->getPosition(levelNew) - m_itemOld;
    collectRewardItems(r);
}

void BattleModel::collectRewardItems(JsonView r) {
    if (r["heroInfo"].exists()) PNAllHeroData::getInstance()->addUserDataByJson(r["heroInfo"], &m_rewards);
    // Each card becomes its own award with number 1; equal cards are not merged.
    for (const JsonView& card : r["treasureCard"].elements()) {
        auto* award = PNgetAwardInfo::create();
        award->confId = card["confId"].asInt();
        award->number = 1;
        m_rewards.emplace_back(award);
    }
    if (r["equipmentInfo"].exists()) PNEquipData::getInstance()->addEquipsByJson(r["equipmentInfo"], &m_rewards);
    if (r["change"].exists()) PNBagData::getInstance()->addBagsByJson(r["change"], &m_rewards);
    if (r["treasure"].exists()) {
        // A treasure reward is listed without a count: the presenter shows the treasure alone.
        auto* award = PNgetAwardInfo::create();
        award->confId = r["treasure"][0]["confId"].asInt();
        award->number = 0;
        m_rewards.emplace_back(award);
        PNTreasureGroupData::getInstance()->addNewTreasureByJson(r["treasure"]);
    }
    // These go to the fragment store alone and add nothing to m_rewards.
    if (r["treasureInfo"].exists()) PNFragmentData::getInstance()->getTreasureDataByJson(r["treasureInfo"]);
}

BattleStepVO* BattleModel::currentStep() const {
    if (m_over || m_roundIndex < 0 || m_roundIndex >= getRoundCount()) return nullptr;
    const Round& round = m_rounds[static_cast<std::size_t>(m_roundIndex)];
    if (m_stepIndex < 0 || m_stepIndex >= static_cast<int>(round.size())) return nullptr;
    return round[static_cast<std::size_t>(m_stepIndex)].get();
}

// With rounds of two and one steps, the cursor starts at round 0 step 0, moves to step 1, where
// m_lastStep is set, then to round 1 step 0. The next call finds the last round passed, sets
// m_over and returns null.
BattleStepVO* BattleModel::nextStep() {
    if (m_over) return nullptr;
    if (m_lastStep) {
        nextRound();
        return m_over ? nullptr : currentStep();
    }
    ++m_stepIndex;
    m_lastStep = m_stepIndex + 1 == m_stepCount;
    return currentStep();
}

void BattleModel::nextRound() {
    if (m_lastRound || m_roundIndex + 1 >= getRoundCount()) {
        m_over = true;
        return;
    }
    startRound(m_roundIndex + 1);
}

// The index must be a valid one, as nextRound ensures. A round of one step starts with m_lastStep
// set, so the next call leaves it at once.
void BattleModel::startRound(int index) {
    m_roundIndex = index;
    m_lastRound = m_roundIndex + 1 == getRoundCount();
    m_stepCount = static_cast<int>(m_rounds[static_cast<std::size_t>(index)].size());
    m_stepIndex = 0;
    m_lastStep = m_stepCount == 1;
}

void BattleModel::replay() {
    setReplay(true);
    for (const Round& round : m_rounds) {
        for (const auto& step : round) step->resetResults();
    }
    // Both flags must be cleared before nextRound: m_lastRound left over from the finished walk
    // would end the replay before its first step. The reply is not read again, so no reward is
    // applied twice.
    m_over = false;
    m_lastRound = false;
    m_roundIndex = -1;
    nextRound();
}

BattleHeroVO* BattleModel::heroAt(int slot, bool isFoe) const {
    const auto& slots = isFoe ? m_foeHeroes : m_ownHeroes;
    auto it = slots.find(slot);
    return it == slots.end() ? nullptr : it->second.get();
}

BattleHeroVO* BattleModel::heroNewFoeAt(int position) const {
    auto it = m_laterFoes.find(position);
    return it == m_laterFoes.end() ? nullptr : it->second.get();
}

int BattleModel::getNewFoeAtPosition(int hId) const {
    for (const auto& [position, hero] : m_laterFoes) {
        if (hero->hId == hId) return position;
    }
    return 0;
}

BattleHeroVO* BattleModel::heroById(int hId) const {
    auto it = m_byId.find(hId);
    return it == m_byId.end() ? nullptr : it->second;
}

int BattleModel::getFoeSlotOneBossKind() const {
    const BattleHeroVO* hero = foeHeroAt(1);
    return hero && hero->isBoss ? hero->bossKind : BattleHeroVO::kBossNone;
}
