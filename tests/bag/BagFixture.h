#pragma once
/// The bag, furnace and grab journeys: the veteran against a stand-in of its own.

#include "JourneyFixture.h"

class CCBListItem;

class BagFixture : public game_test::JourneyFixture {
protected:
    /// The count badge of a list row's head, -1 when it has none.
    [[nodiscard]] static int badgeOf(CCBListItem* row);
};
