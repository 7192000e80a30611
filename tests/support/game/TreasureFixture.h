#pragma once
/// The treasure pages' journeys: the veteran logged in, a treasure's row found in a list, and the
/// treasure and hero stores compared with the stand-in's account.

#include "JourneyFixture.h"

namespace game_test {

class TreasureFixture : public JourneyFixture {
protected:
    void SetUp() override;
    /// The built row of the treasure, scrolled into its window; null when there is none.
    CCBListItem* treasureRow(CCBPage_ScrollList* list, int eId);
    /// The treasures and the heroes' lattices of the stores agree with the account.
    void expectStoresAgree();
};

}  // namespace game_test
