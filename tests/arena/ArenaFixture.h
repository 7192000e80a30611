#pragma once
/// The veteran logged in against a stand-in of the test's own, with the arena reached by the menu
/// bar's button: its tabs, rows and buttons, the prompt, the requests sent, fights played through
/// the formation and the battlefield, and the stores compared with the stand-in's account.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "List/CCBListItem.h"
#include "Pages/PVP/CCBPagePVP.h"
#include "Player.h"
#include "StandIn.h"
#include "frame/CCBPage_ScrollList.h"

class ArenaFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    static constexpr int kBattleFrames = 60 * 90;

    /// What the test changes in the veteran's account before the login; null for nothing.
    virtual Json::Value accountPatch() { return Json::Value(); }

    void SetUp() override;
    void TearDown() override;

    /// The menu bar's arena button, then the first tab's ladder.
    bool openArena();
    /// A tab of the arena (1 to 3) by its button, with its list built.
    bool openTab(int index);
    [[nodiscard]] static CCBPagePVP* arena();
    template <class T>
    [[nodiscard]] static T* tab() {
        CCBPagePVP* page = arena();
        return page ? dynamic_cast<T*>(page->getCurrentSubPage()) : nullptr;
    }
    /// Waits until the list of `list` has built every row.
    bool rowsBuilt(CCBPage_ScrollList* list);
    [[nodiscard]] static CCBListItem* rowAt(CCBPage_ScrollList* list, std::size_t index);
    /// Drags the list of `page` as a finger would until `node` stands inside the list's window.
    bool reveal(engine::Node* page, engine::Node* node);
    [[nodiscard]] static std::string promptText();
    void clearPrompt();
    /// Requests of Arena/action (or another module's) that the stand-in received.
    [[nodiscard]] int sent(const std::string& action, const std::string& module = "Arena") const;
    /// Taps and waits until the stand-in has answered one more of that request.
    bool tapAndWait(engine::Node* node, const std::string& action, const std::string& module = "Arena");
    /// The formation's fight button and the battle to its result; false when a step fails.
    bool fightThroughFormation(const std::string& action);
    /// Leaves the result (win or loss) with a tap; true once the arena shows again.
    bool leaveResult();
    [[nodiscard]] Json::Value account() const { return standIn.account(kAccount); }
    /// The player's points, coins, gold and vigour agree with the account.
    void expectStoresAgree();

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
