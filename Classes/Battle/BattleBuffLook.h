#pragma once
/// The buffs a step leaves on a fighter until they are removed: pictures, tints, fades, growth,
/// cages, waves and looping animations, chosen by the buff type of the source's job (or of a
/// treasure). Buffs are counted per job, never below 0: a look is undone when its job's last
/// buff goes.

#include <string>

class BattleHeroView;
class BattleStepVO;

class BattleBuffLook {
public:
    /// Buff pictures carry the job tag, job id + this; the cage job id + kCageTagBase.
    static constexpr int kJobTagBase = 1000;
    static constexpr int kCageTagBase = 2000;
    static constexpr int kHighestTreasureId = 2999;

    static void addBuff(BattleHeroView& target, const BattleStepVO& step, BattleHeroView* source, int buffId,
                        float ratio);
    static void delBuff(BattleHeroView& target, const BattleStepVO& step, BattleHeroView* source, int buffId,
                        bool after);
    /// The short look of a job that a passive effect flashes on a fighter.
    static void buffQuickDisappear(BattleHeroView& fighter, int job, float ratio);
    /// The buff picture of a job over the card, unless one shows while the job has buffs.
    static void addBuffImg(BattleHeroView& fighter, int job);
    /// The job's action picture swells and fades over the card, then its buff picture stays.
    static void addBuffImgWithAction(BattleHeroView& fighter, int job, float ratio);
    /// The picture of the job's buff in place of the hero picture, which hides.
    static void changeHeroImg(BattleHeroView& fighter, int job);
    static void addCage(BattleHeroView& fighter, int job, float ratio);
    /// A frame animation "<prefix>0001.png" … over the card, in the buff layer.
    static void playFrames(BattleHeroView& fighter, const std::string& sheet, const std::string& prefix, int frames,
                           float delay, int times, float scale, int tag);

private:
    struct Look {
        int job = 0;
        int buffType = 0;
    };
    static Look lookOf(const BattleStepVO& step, BattleHeroView* source, int buffId, bool adding,
                       const BattleHeroView& target);
    static void show(BattleHeroView& target, const Look& look, float ratio);
    static void undo(BattleHeroView& target, const Look& look);
};
