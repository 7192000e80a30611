#pragma once
/// The real game logged in as the veteran against a stand-in of its own, with helpers to shape
/// the account before login, open one of the hero growth pages, count what was sent and read
/// what the stand-in keeps.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Player.h"
#include "StandIn.h"
#include "frame/PageBase.h"

class PNHeroDescInfo;

class CultureFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    static constexpr int kOpening = 40;

    void SetUp() override;
    void TearDown() override;
    /// Changes the veteran's account before the game logs in; `edit` works on a copy of it.
    void shapeAccount(const std::function<void(Json::Value&)>& edit);
    /// Logs in as the veteran and lets the first prompts go.
    bool login();
    /// Builds the page, shows it and lets its first frames run; null when it could not.
    PageBase* open(int id);
    /// Waits until a request of module/action has been answered `count` times in all.
    bool answered(const std::string& module, const std::string& action, int count);
    [[nodiscard]] int sent(const std::string& module, const std::string& action) const;
    [[nodiscard]] Json::Value account() const { return standIn.account(kAccount); }
    /// The stored hero of the account, null when it has none with that id.
    [[nodiscard]] static Json::Value storedHero(const Json::Value& account, int hId);
    [[nodiscard]] static int storedCount(const Json::Value& account, int confId);
    [[nodiscard]] static int bagCount(int confId);
    /// The text of the prompt on the screen, empty when none is up.
    [[nodiscard]] static std::string promptText();
    /// The page tag of the popup on top, 0 when none is open.
    [[nodiscard]] static int topPopup();
    /// Taps away the reward shows still up (a removed one goes at the end of its frame).
    void closeMovies();
    /// A server refusal of the next call of the action.
    void refuseNext(const std::string& module, const std::string& action);

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
