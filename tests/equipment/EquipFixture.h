#pragma once
/// The equipment journeys: the veteran logged in, the slots page opened on a team hero, and
/// whether the client's equipment and heroes agree with the account.

#include <vector>

#include "Data/PNEquipData.h"
#include "JourneyFixture.h"
#include "Pages/Cards/CCBPageCardsItem.h"

class EquipFixture : public game_test::JourneyFixture {
protected:
    /// The veteran's leader wears 101-104; the second team hero wears weapon 105 only.
    static constexpr int kLeader = 1;
    static constexpr int kSecond = 2;
    /// Frames in which the rows of a list slide into place.
    static constexpr int kRowsIn = 40;

    void SetUp() override;

    /// Opens the slots page and shows the team hero of a strip slot, chosen by a tap.
    CCBPageCardsItem* openSlots(int stripSlot);
    /// The ids of a list's pieces, in its order.
    [[nodiscard]] static std::vector<int> listedIds(const EquipList& list);
    /// The stored piece, null when the account has none.
    [[nodiscard]] Json::Value storedPiece(int eId) const;
    /// Taps the tick of a list row of the page on screen.
    bool tick(CCBListItem* row);
    /// Steps until the prompt has gone, since it takes the touches while it is up.
    bool waitForPromptToGo();
    /// The ids of the equipment store and of the account, sorted; the coins of both.
    void expectStoresAgree();
};
