#pragma once
/// What a passive ("reincarnation") skill or a treasure shows on the fighters of a step: a word
/// (picture and number), a sign that pops, a light rising over the card, short animations and
/// the job's quick buff.

#include <string>

class BattleHeroView;
class BattleSkillEffect;

class BattlePassiveLook {
public:
    static void addReincarnationSkill(BattleHeroView& owner, BattleHeroView* target, const BattleSkillEffect& effect,
                                      float ratio, int t2, int t1, int jobId, int t3);
    static void addTreasureEffect(BattleHeroView& fighter, int treasureId, float ratio, int number);
    static void displaySkillPic(const std::string& picture, BattleHeroView& fighter, int number, float ratio,
                                int treasureId);

    /// A picture with a number beside it, at a height (1 high … 5 low) plus a line offset.
    static void playWordAction2(BattleHeroView& fighter, const std::string& picture, const std::string& number,
                                int height, int line, float ratio);
    /// A sign popping over the fighter.
    static void skillWordEffect(BattleHeroView& fighter, const std::string& picture, int skillId, float ratio);
    /// A red or green light rising over the card.
    static void playLightUp(BattleHeroView& fighter, bool red, int position);
    static void addHpParticleEffect(BattleHeroView& fighter);
};
