#pragma once
/// A pet's turn: the field darkens, the pet crosses the screen and its skill strikes the other
/// team; the results apply when the skill plays.

class BattleStep;

class BattlePetPresenter {
public:
    /// Seconds a pet step lasts, at every speed.
    [[nodiscard]] static float lengthOf(int petNumber);
    static void play(BattleStep& step);

private:
    static void playSkill(BattleStep& step, bool foePet);
};
