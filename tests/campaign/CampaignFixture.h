#pragma once
/// The veteran logged in against a stand-in of the test's own, with helpers to reach the campaign
/// map and a map's stage list by taps, find a stage row, read the prompt and compare the stores
/// with the stand-in's account.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "List/CCBListItemPVE.h"
#include "Pages/PVE/CCBPagePVE.h"
#include "Pages/PVE/CCBPagePVEList.h"
#include "Player.h"
#include "StandIn.h"

class CampaignFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    static constexpr const char* kRefusal = R"({"code":1018,"ts":1})";

    void SetUp() override;
    void TearDown() override;

    /// The menu bar's campaign button, then the map built from the first reply.
    bool openMap();
    /// A tap on the map's button: its stage list, fully rendered. A map whose tax is ready is
    /// collected first by the same tap, so it is tapped once more.
    bool openList(int mapId);
    /// Waits until the stage list has built every row.
    bool listRendered();
    [[nodiscard]] static CCBPagePVE* map();
    [[nodiscard]] static CCBPagePVEList* list();
    [[nodiscard]] static CCBListItemPVE* row(int tag);
    /// The first row (the star reward row when the map is finished).
    [[nodiscard]] static CCBListItem* topRow();
    [[nodiscard]] static std::string promptText();
    /// Lets the prompt on the screen go.
    void clearPrompt();
    /// Requests of Pve/action the stand-in received.
    [[nodiscard]] int sent(const std::string& action) const;
    /// Taps and waits until the stand-in has answered one more Pve/action.
    bool tapAndWait(engine::Node* node, const std::string& action);
    [[nodiscard]] Json::Value account() const { return standIn.account(kAccount); }
    [[nodiscard]] static Json::Value stage(const Json::Value& account, int tag) {
        return account["stages"][std::to_string(tag)];
    }
    /// The fight goes straight out when there is no formation or battlefield page to show.
    static void expectMissingBattlePages(bool succeeds);

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
