#pragma once
/// The ground of the journeys: the real game against a stand-in of its own, logged in as the
/// veteran, with what every area's journeys need: shape the account before login, open or show a
/// page and wait for its first replies, count and read the requests the stand-in received, refuse
/// the next reply of an action, read the prompt and the popup on top, and tap away reward shows.
/// An area's fixture derives from it and adds only what is its own.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Player.h"
#include "StandIn.h"

class CCBListItem;
class CCBPage_ScrollList;
class PageBase;
class PopupBase;
class ScrollListItemRenderer;

namespace engine {
class Node;
}

namespace game_test {

class JourneyFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;
    /// Frames a page is given to come in after its first replies.
    static constexpr int kOpening = 40;
    /// Frames the prompts shown at login need to go.
    static constexpr int kFirstPrompts = 150;
    static constexpr int kRefused = 1018;

    /// Checks the stand-in runs and hides the login boxes.
    void SetUp() override;
    /// Stops every action still running on the scene: the engine lets go of endless actions only
    /// when their node stops them, and the scene outlives the test.
    void TearDown() override;

    /// The notice and the sign-in box a veteran is shown at login would stand over the pages the
    /// journeys play on: this account will not be shown them.
    void hideLoginBoxes();
    /// Changes the account before the game logs in; `edit` works on a copy of it.
    void shapeAccount(const std::function<void(Json::Value&)>& edit);
    /// Logs in as the veteran and lets the first prompts go.
    bool login();
    /// Builds the page, shows it and lets its first frames run; null when it could not.
    PageBase* open(int id);
    /// Shows the page by its id and waits as `settle` does.
    bool show(int pageId);
    /// Waits for the page, its first replies and, on a list page, its last row.
    bool settle(int pageId);
    bool listBuilt(CCBPage_ScrollList* list);
    /// Scrolls the list so that `row` stands in the middle of its view.
    void scrollTo(CCBPage_ScrollList* list, engine::Node* row);
    /// The row of the list whose renderer `pick` chooses, scrolled into its window; null when none.
    CCBListItem* rowWhere(CCBPage_ScrollList* list, const std::function<bool(ScrollListItemRenderer*)>& pick);
    /// Steps until no request waits for its reply.
    bool settleReplies();
    /// Lets a tap's request go out, then waits for every reply.
    bool waitForReply();
    /// Waits until a request of module/action has been answered `count` times in all.
    bool answered(const std::string& module, const std::string& action, int count);

    /// The requests of module/action the stand-in received, in order.
    [[nodiscard]] Json::Value requestsOf(const std::string& module, const std::string& action) const;
    [[nodiscard]] int sent(const std::string& module, const std::string& action) const;
    /// The parameters of the last request of module/action; null when none came.
    [[nodiscard]] Json::Value lastSent(const std::string& module, const std::string& action) const;
    /// The next reply of module/action is a refusal.
    void refuseNext(const std::string& module, const std::string& action);

    /// The account document; asked again when a read comes back empty.
    [[nodiscard]] Json::Value account() const;
    /// The hero record of `hId` in an account document, null when it has none.
    [[nodiscard]] static Json::Value heroOf(const Json::Value& account, int hId);
    [[nodiscard]] Json::Value storedHero(int hId) const { return heroOf(account(), hId); }
    /// The count of `confId` in one of the account's {"confId", "number"} lists.
    [[nodiscard]] static int storedCount(const Json::Value& list, int confId);
    /// The count of `confId` in the game's bag.
    [[nodiscard]] static int bagCount(int confId);
    /// The text of the prompt on the screen, empty when none is up.
    [[nodiscard]] static std::string promptText();
    /// The page tag of the popup on top, 0 when none is open.
    [[nodiscard]] static int topPopup();
    /// The popup on top, null when none is open.
    [[nodiscard]] static PopupBase* popup();
    /// Taps away the reward shows still up.
    void closeMovies();

    StandIn standIn;
    Player player{standIn};
};

}  // namespace game_test
