#pragma once
/// Feeding costs of heroes, equipment and treasures ("CONF/eatCard.txt").

class PNEatCoastConf {
public:
    static constexpr const char* kFile = "CONF/eatCard.txt";
    static constexpr int kHero = 1;
    static constexpr int kEquipment = 2;
    static constexpr int kTreasure = 3;
    /// Allowance for the error of binary fractions before rounding up (1.1 x 50 is 55).
    static constexpr double kRoundingTolerance = 1e-9;
    /// cardCashCoefficient[a] x cardCash[b] of the section, rounded up; 0 for another type.
    static int getValue(int type, int a, int b);
    /// Rounds a cost up to a whole number, ignoring a binary-fraction error.
    static int roundUpCost(double product);
};
