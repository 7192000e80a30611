#pragma once
/// The others area's journeys: the veteran walks in through the menu bar, changes tabs with real
/// taps and taps list rows, their buttons and popup close buttons.

#include <string>
#include <vector>

#include "JourneyFixture.h"

class CCBListItem;
class CCBPageOthers;
class CCBPage_ScrollList;
class PageBase;

class OthersFixture : public game_test::JourneyFixture {
protected:
    /// Taps the menu bar's others button and waits for the settings tab.
    bool enterOthers();
    /// Taps the tab of `subPage` and waits for its page (and its list).
    bool showTab(int subPage);
    [[nodiscard]] static CCBPageOthers* others();
    [[nodiscard]] static PageBase* subPage();
    /// The list row whose tag is `tag`, scrolled into view; null when none.
    CCBListItem* rowTagged(CCBPage_ScrollList* list, int tag);
    /// Taps a row's button and waits for the reply to module/action.
    bool tapAndWait(engine::Node* button, const std::string& module, const std::string& action);
    /// The tags of the rows the list shows, in order.
    [[nodiscard]] static std::vector<int> shownTags(CCBPage_ScrollList* list);
    /// Waits until no prompt stands over the screen.
    bool promptGone();
    /// Closes the popup on top with its close button.
    bool closeTop();
};
