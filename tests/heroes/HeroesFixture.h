#pragma once
/// The real game logged in as the veteran against the stand-in, for journeys through the hero
/// pages: showing a page, waiting for its list, finding a hero's row, confirming and comparing
/// the hero store with the stand-in's account.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Player.h"
#include "StandIn.h"

class CCBListItem;
class CCBPage_ScrollList;
class PNHeroDescInfo;
namespace engine {
class Node;
}

class HeroesFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    static constexpr int kOpening = 40;
    /// A refusal the stand-in sends in place of the next reply of an action.
    static constexpr const char* kRefusal = R"({"code":1018,"ts":1,"fv":[1,1]})";

    void SetUp() override;

    /// Shows the page and waits until it is up and its list has built every row.
    bool show(int pageId);
    bool listBuilt(CCBPage_ScrollList* list);
    /// The built row of the hero, null when there is none.
    static CCBListItem* rowOf(CCBPage_ScrollList* list, int hId);
    /// Scrolls the list as a player's drag would, until the row stands in the middle of its window.
    void scrollTo(CCBPage_ScrollList* list, engine::Node* row);
    /// Waits until the request of module/action has had its reply.
    bool waitForReply(const std::string& mod, const std::string& action);
    int sent(const std::string& mod, const std::string& action);
    Json::Value account() { return standIn.account(kAccount); }
    /// The account's hero record, null when it has none of that id.
    Json::Value storedHero(int hId);
    /// Every hero of the store agrees with the account on team place and lock, and the
    /// account holds no other hero.
    void expectHeroesAgree();
    [[nodiscard]] static std::string promptText();

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};
