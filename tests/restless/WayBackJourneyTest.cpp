// Ways back to the town that the restless player found going round in circles, played as a
// player would: each ends in the town within a few taps.
#include <gtest/gtest.h>

#include "JourneyFixture.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/CCBPageHomeSocialBless.h"
#include "frame/View.h"

namespace {

class WayBackJourney : public game_test::JourneyFixture {};

TEST_F(WayBackJourney, TheBlessingsHandOverToTheFriendsWhoseCloseButtonLeadsToTown) {
    ASSERT_TRUE(login());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(show(CCBPageHomeSocialBless::kPageId));
        ASSERT_TRUE(player.tap("leftBtn"));
        ASSERT_TRUE(settle(CCBPageHomeSocial::kPageId));
        ASSERT_TRUE(player.tap("closeBtn"));
        ASSERT_TRUE(player.waitForPage(game_test::Player::kHomePage)) << "round " << round;
    }
}

}  // namespace
