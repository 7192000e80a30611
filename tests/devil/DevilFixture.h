#pragma once
/// The real game logged in as the veteran against a stand-in of its own, with helpers to shape the
/// account (before login or while playing), open a page, wait for answers and read what the
/// stand-in keeps.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Player.h"
#include "StandIn.h"
#include "frame/PageBase.h"

class DevilFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    static constexpr int kOpening = 40;

    void SetUp() override;
    void TearDown() override;
    /// Merges `patch` into the veteran's account.
    void patchAccount(const Json::Value& patch);
    bool login();
    /// Builds the page, shows it and lets its first frames run; null when it could not.
    PageBase* open(int id);
    /// Waits until a request of module/action has been answered `count` times in all.
    bool answered(const std::string& module, const std::string& action, int count);
    [[nodiscard]] int sent(const std::string& module, const std::string& action) const;
    [[nodiscard]] Json::Value account() const { return standIn.account(kAccount); }
    /// The page tag of the popup on top, 0 when none is open.
    [[nodiscard]] static int topPopup();
    [[nodiscard]] static std::string promptText();
    /// Seconds since the epoch, as the stand-in counts them.
    [[nodiscard]] static Json::Int64 now();

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
