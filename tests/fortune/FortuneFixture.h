#pragma once
/// The real game logged in as the veteran (or another account) against a stand-in of its own, with helpers to shape
/// the account before login, open a page, wait for answers, read what the stand-in keeps and tap
/// away the reward shows.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Player.h"
#include "StandIn.h"
#include "frame/PageBase.h"

class FortuneFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    static constexpr int kOpening = 40;

    void SetUp() override;
    void TearDown() override;
    /// Changes the veteran's account before the game logs in; `edit` works on a copy of it.
    void shapeAccount(const std::function<void(Json::Value&)>& edit);
    bool login();
    /// Builds the page, shows it and lets its first frames run; null when it could not.
    PageBase* open(int id);
    /// Waits until a request of module/action has been answered `count` times in all.
    bool answered(const std::string& module, const std::string& action, int count);
    [[nodiscard]] int sent(const std::string& module, const std::string& action) const;
    /// The parameters of the last request of module/action.
    [[nodiscard]] Json::Value lastSent(const std::string& module, const std::string& action) const;
    [[nodiscard]] Json::Value account() const { return standIn.account(kAccount); }
    /// The count of `confId` in one of the account's {"confId", "number"} lists.
    [[nodiscard]] static int storedCount(const Json::Value& list, int confId);
    [[nodiscard]] static int bagCount(int confId);
    [[nodiscard]] static std::string promptText();
    /// The page tag of the popup on top, 0 when none is open.
    [[nodiscard]] static int topPopup();
    /// Taps away the reward shows still up.
    void closeMovies();
    void refuseNext(const std::string& module, const std::string& action);

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
