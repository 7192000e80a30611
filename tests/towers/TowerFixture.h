#pragma once
/// The veteran logged in against a stand-in of the test's own, its account changed first where a
/// journey needs it, with the steps a player takes through the tower and challenge pages: a list
/// fully built, a row by tag, a fight from the formation to the victory page, and the prompt.

#include "JourneyFixture.h"
#include "List/CCBListItem.h"

class TowerFixture : public game_test::JourneyFixture {
protected:
    static constexpr int kBattleFrames = 60 * 60;
    static constexpr int kShowFrames = 900;
    static constexpr int kFastest = 3;

    /// What the journey changes in the veteran's account before the login; null for nothing.
    virtual Json::Value accountPatch() { return Json::Value(); }

    void SetUp() override;

    /// Waits until the current page's list has built every row and the rows have slid in.
    bool listRendered();
    /// The row of the current page's list with this tag.
    [[nodiscard]] static CCBListItem* row(int tag);
    void clearPrompt();
    /// Taps and waits until the stand-in has answered one more module/action and the reply is in.
    bool tapAndWait(engine::Node* node, const std::string& module, const std::string& action);
    /// From the formation's fight button to the victory page, at the fastest speed; the battle
    /// must be won.
    bool fightToVictory(const std::string& module);
    /// The victory page tapped away; true once `page` shows again.
    bool leaveVictory(int page);
    /// The player's coins, ingots, level, experience and stamina as the stand-in keeps them.
    void expectStoresAgree();
};
