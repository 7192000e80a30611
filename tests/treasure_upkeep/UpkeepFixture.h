#pragma once
/// The treasure removal, upgrade and patch sale journeys: the treasure journeys' ground, with the
/// bag compared too and the reward show closed.

#include "TreasureFixture.h"

class UpkeepFixture : public game_test::TreasureFixture {
protected:
    /// The bag's count of an item agrees with the account's.
    void expectBagAgrees(int confId);
    /// Closes the reward show on top with its button.
    bool closeMovie();
};
