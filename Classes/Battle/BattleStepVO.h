#pragma once
/// One step of a battle record: who acts and how, on whom, and every result it brings (value
/// changes, deaths, buffs, special deaths, passive effects, treasure effects, called foes).
///
/// The record checks each step against its fighters: entries naming an unknown fighter are
/// dropped when the record is built, and `actorKnown` tells whether the actor can be shown. The
/// results of a step are taken once per playing (`takeResults`).

#include <map>
#include <vector>

#include "Battle/BattleBuffVO.h"
#include "Battle/BattleCallCardVO.h"
#include "Battle/BattleDeadEffectVO.h"
#include "Battle/BattleDeltaVO.h"
#include "Battle/BattleSkillEffect.h"
#include "Battle/BattleTreasureEffectVO.h"
#include "engine/Ref.h"
#include "frame/VOBase.h"

class BattleStepVO : public VOBase {
public:
    /// Action codes.
    static constexpr int kTreasure = -2;
    static constexpr int kLocked = -1;
    static constexpr int kNormalHit = 1;
    /// Actions above this are pet skills; every other value is a hero skill id.
    static constexpr int kPetSkillAbove = 30100;
    /// Pets act as -11 to -15 (the player's) and -21 to -25 (the foe's).
    static constexpr int kOwnPetBase = -10;
    static constexpr int kFoePetBase = -20;
    static constexpr int kPetsPerSide = 5;
    /// Element positions.
    static constexpr int kElementCount = 13;

    template <class T>
    using List = std::vector<engine::RefPtr<T>>;

    static BattleStepVO* create(const Json::Value& step);
    /// Reads a positional step; a missing trailing element is empty. False when the value is no
    /// array (the record then skips the step).
    bool initWithValue(const Json::Value& step) override;

    [[nodiscard]] bool isPetAction() const { return action > kPetSkillAbove; }
    [[nodiscard]] bool isHeroSkill() const;
    /// The actor is a pet id of either side.
    [[nodiscard]] bool isPetActor() const { return petNumber() != 0; }
    /// 1 to 5 for a pet actor, 0 otherwise.
    [[nodiscard]] int petNumber() const;
    /// The pet actor belongs to the foe's side.
    [[nodiscard]] bool isFoePet() const;

    /// True the first time after building or `resetResults`, false afterwards: whoever applies
    /// the results asks first, so they apply at most once.
    bool takeResults();
    /// The step may be played again (a replay of the record).
    void resetResults() { m_resultsTaken = false; }

    /// Rebuilds the by-kind views and the death maps after entries were dropped.
    void reindex();

    int actor = 0;
    int action = 0;
    /// Whether the actor is a fighter of the record or a pet; the replay skips showing the actor
    /// otherwise but still applies the results.
    bool actorKnown = true;
    std::vector<int> targets;
    List<BattleDeltaVO> deltas;
    /// Views into `deltas` by kind.
    std::vector<BattleDeltaVO*> hpDeltas;
    std::vector<BattleDeltaVO*> hpMaxDeltas;
    std::vector<BattleDeltaVO*> attackDeltas;
    std::vector<int> dead;
    List<BattleBuffVO> buffsAdded;
    List<BattleBuffVO> buffsRemovedAfter;
    List<BattleBuffVO> buffsRemovedBefore;
    List<BattleDeadEffectVO> deadEffects;
    /// hId → effect; a later entry for the same fighter wins.
    std::map<int, BattleDeadEffectVO*> blasts;
    std::map<int, BattleDeadEffectVO*> relives;
    List<BattleSkillEffect> skillEffects;
    /// The buff ids of this step are treasure ids.
    bool treasureBuffs = false;
    List<BattleTreasureEffectVO> treasureEffects;
    List<BattleCallCardVO> callCards;

private:
    bool m_resultsTaken = false;
};
