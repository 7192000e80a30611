#pragma once
/// The social journeys' ground: the veteran logged in, with the steps a player takes through the
/// social pages: a page's list fully built, a row by its friend, and a tap answered.

#include <string>

#include "JourneyFixture.h"
#include "List/CCBListItem.h"

class SocialFixture : public game_test::JourneyFixture {
protected:
    void SetUp() override;

    /// Waits until the shown list page (the current page or the container's tab) has built
    /// every row and the rows have slid in.
    bool listRendered();
    /// The row of the shown list for this player; null when none.
    [[nodiscard]] static CCBListItem* rowOf(const std::string& userId);
    void clearPrompt();
    /// Taps and waits until the stand-in has answered one more module/action and the reply is in.
    bool tapAndWait(engine::Node* node, const std::string& module, const std::string& action);
    bool waitIdle();
};
