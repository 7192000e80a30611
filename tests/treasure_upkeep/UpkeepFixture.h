#pragma once
/// The real game logged in as the veteran against the stand-in, for journeys through the pages
/// that keep treasures and fragments: showing a page, waiting for replies and lists, finding a
/// row, and comparing the treasure, hero and bag stores with the stand-in's account.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Player.h"
#include "StandIn.h"

class CCBListItem;
class CCBPage_ScrollList;
class ScrollListItemRenderer;

class UpkeepFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    static constexpr int kOpening = 40;
    /// A refusal the stand-in sends in place of the next reply of an action.
    static constexpr const char* kRefusal = R"({"code":1018,"ts":1,"fv":[1,1]})";

    void SetUp() override;

    /// Shows the page by identifier and waits until it is up, its replies are in and its list is built.
    bool show(int pageId);
    bool settle(int pageId);
    bool listBuilt(CCBPage_ScrollList* list);
    bool waitForReply();
    /// The built row of the treasure, scrolled into its window; null when there is none.
    CCBListItem* treasureRow(CCBPage_ScrollList* list, int eId);
    int sent(const std::string& mod, const std::string& action);
    Json::Value account() { return standIn.account(kAccount); }
    /// The treasures and the heroes' lattices of the stores agree with the account.
    void expectStoresAgree();
    /// The bag's count of an item agrees with the account's.
    void expectBagAgrees(int confId);
    /// The row of the list whose renderer `pick` chooses, scrolled into its window.
    CCBListItem* rowWhere(CCBPage_ScrollList* list, const std::function<bool(ScrollListItemRenderer*)>& pick);
    /// Closes the reward show on top with its button.
    bool closeMovie();
    [[nodiscard]] static std::string promptText();

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
