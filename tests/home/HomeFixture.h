#pragma once
/// The real game on a hidden window with the town screen shown over stores filled as a login
/// reply fills them, for journeys through the town screen and the reward presenter.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Pages/Home/CCBPageHome.h"
#include "Player.h"
#include "frame/View.h"

class HomeFixture : public ::testing::Test {
protected:
    static constexpr int kVeteranLevel = 30;

    void SetUp() override;
    void TearDown() override;
    /// The player store as a login reply of a player at `level` leaves it.
    static void fillStores(int level);
    /// Shows a new town screen and lets its first frames run.
    bool showHome();
    [[nodiscard]] static CCBPageHome* home() { return dynamic_cast<CCBPageHome*>(View::currentPage()); }
    /// The text of the prompt on the screen, empty when none is up.
    [[nodiscard]] static std::string promptText();
    /// The device's clock at `hh:mm:ss` local time today.
    static void setClock(int hour, int minute, int second);
    /// How many requests of module/action the log shows since the last clear.
    [[nodiscard]] static int sentCount(const std::string& module, const std::string& action);

    game_test::Player player;
};
