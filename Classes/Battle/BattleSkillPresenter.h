#pragma once
/// Shows a hero skill: the effect on each target (particles or a frame animation), bullets that
/// fly or beam to their targets, or one area effect over the targets' team; then the results.

class BattleStep;
class BattleHeroView;
class JobConfig;

class BattleSkillPresenter {
public:
    enum SkillType { kTargets = 0, kBullets = 1, kArea = 2, kNone = 3 };
    static void play(BattleStep& step, BattleHeroView& actor, const JobConfig& job);
    /// The effect of the job on one fighter; `onActor` picks the actor's frames and offset.
    static void effectOn(BattleStep& step, BattleHeroView& fighter, const JobConfig& job, bool onActor);
    static void targetEffects(BattleStep& step, const JobConfig& job);

private:
    static void bullets(BattleStep& step, BattleHeroView& actor, const JobConfig& job);
    static void area(BattleStep& step, BattleHeroView& actor, const JobConfig& job);
    /// After an area animation: flames on each target, by the job's effect type.
    static void fireFollowUp(BattleStep& step, const JobConfig& job);
    /// Where a beam strikes: a short burst on the target.
    static void beamImpact(BattleStep& step, BattleHeroView& target);
};
