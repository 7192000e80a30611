#pragma once
/// A fighter's death in a step: a blast, a return to life, or the plain fall.

class BattleStep;
class BattleHeroView;

class BattleDeathPresenter {
public:
    static void play(BattleStep& step, BattleHeroView& fighter);

private:
    static void blast(BattleStep& step, BattleHeroView& fighter, float ratio);
};
