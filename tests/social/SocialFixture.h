#pragma once
/// The veteran logged in against a stand-in of the test's own, with the steps a player takes
/// through the social pages: a page's list fully built, a row by its friend, the prompt, and the
/// requests the stand-in has seen.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "List/CCBListItem.h"
#include "Player.h"
#include "StandIn.h"

class SocialFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;

    void SetUp() override;
    void TearDown() override;

    /// Waits until the shown list page (the current page or the container's tab) has built
    /// every row and the rows have slid in.
    bool listRendered();
    /// The row of the shown list for this player; null when none.
    [[nodiscard]] static CCBListItem* rowOf(const std::string& userId);
    [[nodiscard]] static std::string promptText();
    void clearPrompt();
    [[nodiscard]] int sent(const std::string& module, const std::string& action) const;
    /// Taps and waits until the stand-in has answered one more module/action and the reply is in.
    bool tapAndWait(engine::Node* node, const std::string& module, const std::string& action);
    bool waitIdle();
    [[nodiscard]] Json::Value account() const { return standIn.account(kAccount); }

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
