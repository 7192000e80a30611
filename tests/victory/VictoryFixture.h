#pragma once
/// The real game on a hidden window with the town screen shown, the player's store filled as a
/// login leaves it, and a fight reply turned into the victory page over it, for stepping the
/// page's show and tapping through it.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Battle/CCBPageBattleVictory.h"
#include "PackageOverlay.h"
#include "Player.h"
#include "frame/View.h"

class VictoryFixture : public ::testing::Test {
protected:
    static constexpr int kHomePage = 100;
    static constexpr int kGuideDone = 200;

    /// What the player had before the fight and what the reply reports after it.
    struct Fight {
        int levelBefore = 20;
        int expBefore = 300;
        int levelAfter = 20;
        int expAfter = 500;
        int maxExpAfter = 1000;
        int leadBefore = 50;
        int leadAfter = 50;
        int star = 6;
        int expGain = 200;
        int cashGain = 1500;
        /// Props of the reward, by configuration id; a count of 1 each.
        std::vector<int> items;
        /// A treasure of the reward ("treasure", which counts 0), 0 for none.
        int treasure = 0;
    };

    /// The text of a label of the page.
    [[nodiscard]] static std::string text(CCBPageBattleVictory* page, const std::string& member);

    VictoryFixture() : VictoryFixture(kDesignWidth, kDesignHeight) {}
    /// The game in a window of `width` × `height`.
    VictoryFixture(int width, int height) : player{playerOver(overlay, width, height)} {}

    void SetUp() override;
    void TearDown() override;

    /// The player's store as the login leaves it before `fight`.
    static void fillStores(const Fight& fight);
    [[nodiscard]] static Json::Value replyOf(const Fight& fight);
    /// The town screen, then the victory page over it with the record of `fight`.
    CCBPageBattleVictory* showVictory(const Fight& fight);
    [[nodiscard]] static CCBPageBattleVictory* victory() {
        return dynamic_cast<CCBPageBattleVictory*>(View::currentPage());
    }
    /// Steps frames of game time.
    void play(float seconds);
    /// Steps until the tip blinks; false (and a failure) when it does not come.
    bool waitForTip(CCBPageBattleVictory* page);
    /// A tap on the page where nothing else takes it.
    bool tapPage(CCBPageBattleVictory* page);

    /// The real package, with the fixture pages a test writes over it.
    game_test::PackageOverlay overlay;
    game_test::Player player;

private:
    static constexpr int kDesignWidth = 480;
    static constexpr int kDesignHeight = 800;

    static game_test::Player::Options playerOver(const game_test::PackageOverlay& package, int width, int height) {
        game_test::Player::Options options;
        options.packageDir = package.dir();
        options.width = width;
        options.height = height;
        return options;
    }
};
