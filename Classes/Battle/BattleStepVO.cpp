/*
 * Builds a battle step from a positional JSON array and answers questions about its actor and
 * action. Reading is tolerant below the top level: a malformed list or entry is logged and dropped
 * while the rest of the step survives. Once the lists are filled, reindex() sorts deltas and death
 * effects into raw-pointer views, which the owning lists keep alive.
 */
#include "Battle/BattleStepVO.h"

#include <cstdint>

#include "engine/Log.h"
#include "frame/JsonView.h"

namespace {
// The order is the data format: each enumerator is the array index of its element, so inserting or
// moving one shifts all that follow.
enum Element {
    kActor,
    kAction,
    kTargets,
    kDeltas,
    kDead,
    kBuffsAdded,
    kBuffsRemovedAfter,
    kBuffsRemovedBefore,
    kDeadEffects,
    kSkillEffects,
    kTreasureBuffs,
    kTreasureEffects,
    kCallCards,
};

/// Elements of a list element of the step; anything but an array (or absent) is logged.
std::vector<JsonView> listAt(JsonView step, int index) {
    JsonView list = step[index];
    if (list.exists() && !list.isArray()) {
        engine::logMissing(fmt::format("battle: step element {} is no list, read as empty", index));
        return {};
    }
    return list.elements();
}

// T needs a static create() that takes a JSON value and returns null for an unreadable entry.
// Skipped entries leave no gap, so positions in `out` may differ from those in the source.
template <class T>
void readList(JsonView step, int index, BattleStepVO::List<T>& out) {
    for (const JsonView& entry : listAt(step, index)) {
        if (T* vo = T::create(entry.value())) {
            out.emplace_back(vo);
        } else {
            engine::logMissing(fmt::format("battle: step element {}: unreadable entry skipped", index));
        }
    }
}

std::vector<int> readInts(JsonView step, int index) {
    std::vector<int> out;
    for (const JsonView& id : listAt(step, index)) {
        if (id.isNumber()) {
            out.push_back(id.asInt());
        } else {
            engine::logMissing(fmt::format("battle: step element {}: a fighter id that is no number skipped", index));
        }
    }
    return out;
}
}  // namespace

BattleStepVO* BattleStepVO::create(const Json::Value& step) {
    auto* vo = engine::makeWith<BattleStepVO>();
    return vo->initWithValue(step) ? vo : nullptr;
}

bool BattleStepVO::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    JsonView step(m_value);
    // Only actor and action are mandatory: [3, 1] is a valid normal hit by fighter 3 with all
    // lists empty.
    if (!step.isArray() || step.size() < 2) return false;
    actor = step[kActor].asInt();
    action = step[kAction].asInt();
    targets = readInts(step, kTargets);
    readList(step, kDeltas, deltas);
    dead = readInts(step, kDead);
    readList(step, kBuffsAdded, buffsAdded);
    readList(step, kBuffsRemovedAfter, buffsRemovedAfter);
    readList(step, kBuffsRemovedBefore, buffsRemovedBefore);
    readList(step, kDeadEffects, deadEffects);
    readList(step, kSkillEffects, skillEffects);
    // The flag may arrive as a boolean or as the text "true"; both count as set.
    treasureBuffs = step[kTreasureBuffs].asBool() || step[kTreasureBuffs].asString() == "true";
    readList(step, kTreasureEffects, treasureEffects);
    readList(step, kCallCards, callCards);
    reindex();
    return true;
}

// Must run again whenever `deltas` or `deadEffects` lose entries, since the views would otherwise
// point at released objects. Clearing first makes repeated calls harmless, and a delta of any
// other kind appears in no view.
void BattleStepVO::reindex() {
    hpDeltas.clear();
    hpMaxDeltas.clear();
    attackDeltas.clear();
    for (const auto& delta : deltas) {
        if (delta->kind == BattleDeltaVO::kHp) hpDeltas.push_back(delta);
        if (delta->kind == BattleDeltaVO::kHpMax) hpMaxDeltas.push_back(delta);
        if (delta->kind == BattleDeltaVO::kAttack) attackDeltas.push_back(delta);
    }
    blasts.clear();
    relives.clear();
    for (const auto& effect : deadEffects) {
        if (effect->kind == BattleDeadEffectVO::kBlast) blasts[effect->hId] = effect;
        if (effect->kind == BattleDeadEffectVO::kRelive) relives[effect->hId] = effect;
    }
}

// Decided by exclusion, so action 0 or an unknown negative code also counts as a hero skill.
bool BattleStepVO::isHeroSkill() const {
    return action != kTreasure && action != kLocked && action != kNormalHit && !isPetAction();
}

int BattleStepVO::petNumber() const {
    // Actor -23 gives 13 against the base -10, which is out of range, then 3 against -20, so it is
    // pet 3. Actor -16 fits neither base and yields 0.
    for (int base : {kOwnPetBase, kFoePetBase}) {
        const std::int64_t number = std::int64_t{base} - actor;  // wide: an actor id may be any number
        if (number >= 1 && number <= kPetsPerSide) return static_cast<int>(number);
    }
    return 0;
}

bool BattleStepVO::isFoePet() const {
    const int number = kFoePetBase - actor;
    return number >= 1 && number <= kPetsPerSide;
}

bool BattleStepVO::takeResults() {
    // Asking already consumes the results: a caller that gets true has to apply them, as the next
    // one is refused.
    if (m_resultsTaken) return false;
    m_resultsTaken = true;
    return true;
}
