#pragma once
/// The real game logged in as the veteran against a stand-in of its own, for journeys through
/// the hero growth pages: what was sent, what the account holds, and a second login after the
/// account was edited.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Player.h"
#include "StandIn.h"
#include "frame/PageBase.h"

class UpgradeFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;

    void SetUp() override;
    void TearDown() override;

    /// Edits the account and logs in again, so that the game's stores read the edited account.
    bool relogWith(const Json::Value& patch);
    /// Appends heroes (stored form) to the account's heroes and logs in again.
    bool relogWithHeroes(const Json::Value& heroes);
    /// A stored hero as the stand-in keeps it.
    static Json::Value storedHero(int hId, int confId, int level, int position = 0, bool locked = false);
    /// Requests of Hero/`action` received by the stand-in.
    [[nodiscard]] Json::Value sent(const std::string& action) const;
    /// The next reply of Hero/`action` is a refusal.
    void refuseNext(const std::string& action);
    /// The account document; asked again when a read comes back empty.
    [[nodiscard]] Json::Value account() const;
    /// The account's hero of that id, null when none.
    [[nodiscard]] Json::Value storedHeroById(int hId) const;
    /// The text of the prompt on the screen, empty when none is up.
    [[nodiscard]] static std::string promptText();
    /// Steps until no request waits for its reply.
    bool settleReplies();
    /// The ids of the store's heroes, sorted, and the same of the account.
    [[nodiscard]] static std::vector<int> clientHeroIds();
    [[nodiscard]] std::vector<int> accountHeroIds() const;

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
