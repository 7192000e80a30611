#pragma once
/// The real game logged in as the veteran against a stand-in of its own, on the equipment slots
/// page: what was sent, what the account holds, and whether the client's equipment and heroes
/// agree with it.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Pages/Cards/CCBPageCardsItem.h"
#include "Player.h"
#include "StandIn.h"

class CCBListItem;

class EquipFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    /// The veteran's leader wears 101-104; the second team hero wears weapon 105 only.
    static constexpr int kLeader = 1;
    static constexpr int kSecond = 2;

    void SetUp() override;
    void TearDown() override;

    /// Opens the slots page and shows the team hero of a strip slot, chosen by a tap.
    CCBPageCardsItem* openSlots(int stripSlot);
    /// Requests of `mod`/`action` received by the stand-in.
    [[nodiscard]] Json::Value sent(const std::string& mod, const std::string& action) const;
    [[nodiscard]] Json::Value account() const;
    [[nodiscard]] Json::Value storedHero(int hId) const;
    /// The stored piece, null when the account has none.
    [[nodiscard]] Json::Value storedPiece(int eId) const;
    /// Steps until no request waits for its reply.
    bool settleReplies();
    /// Taps the tick of a list row of the page on screen.
    bool tick(CCBListItem* row);
    [[nodiscard]] static std::string promptText();
    /// Steps until the prompt has gone, since it takes the touches while it is up.
    bool waitForPromptToGo();
    /// The ids of the equipment store and of the account, sorted; the coins of both.
    void expectStoresAgree();

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
