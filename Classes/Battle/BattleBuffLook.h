#pragma once
/// What a step adds to a fighter besides hit points: buffs that stay until removed (counted per
/// job, never below 0), passive skill signs and words, and treasure words.

#include <string>

class BattleHeroView;
class BattleStepVO;
class BattleSkillEffect;

class BattleBuffLook {
public:
    /// Buff pictures carry the job tag, job id + this.
    static constexpr int kJobTagBase = 1000;
    static constexpr int kHighestTreasureId = 2999;

    static void addBuff(BattleHeroView& target, const BattleStepVO& step, BattleHeroView* source, int buffId,
                        float ratio);
    static void delBuff(BattleHeroView& target, const BattleStepVO& step, BattleHeroView* source, int buffId,
                        bool after);
    static void addReincarnationSkill(BattleHeroView& owner, BattleHeroView* target, const BattleSkillEffect& effect,
                                      float ratio, int t2, int t1, int jobId, int t3);
    static void addTreasureEffect(BattleHeroView& fighter, int treasureId, float ratio, int number);
    static void displaySkillPic(const std::string& picture, BattleHeroView& fighter, int number, float ratio,
                                int treasureId);

private:
    struct Look {
        int job = 0;
        int buffType = 0;
    };
    static Look lookOf(const BattleStepVO& step, BattleHeroView* source, int buffId, bool adding,
                       const BattleHeroView& target);
    static void word(BattleHeroView& fighter, const std::string& picture, const std::string& number, int height,
                     float ratio);
    static void sign(BattleHeroView& fighter, const std::string& picture, float ratio);
};
