/*
 * Builds the help list and routes its taps by row tag. addList puts three rows with negative tags
 * first and then a row for each topic found, and btnSelectCallBack uses the tag to tell a
 * catalogue page from a help topic. The list is created before rows are added and rendered once
 * they are all in.
 */
#include "Pages/Others/CCBPageOthersHelp.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "List/CCBListItem.h"
#include "Pages/Others/HelpItemRenderer.h"
#include "frame/Lang.h"
#include "frame/View.h"

void CCBPageOthersHelp::onCCBLoaded() {
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    addList();
    renderList();
}

std::vector<int> CCBPageOthersHelp::topics(const std::function<bool(int)>& has) {
    std::vector<int> found;
    for (int i = 1;; ++i) {
        // The skip is tested before has, so a gap at 5 or 7 does not stop the search: with 1 to 9
        // present and 10 absent the result is 1, 2, 3, 4, 6, 8, 9.
        if (std::find(std::begin(kSkippedTopics), std::end(kSkippedTopics), i) != std::end(kSkippedTopics)) continue;
        if (!has(i)) break;
        found.push_back(i);
    }
    return found;
}

std::vector<int> CCBPageOthersHelp::topics() {
    return topics([](int topic) { return Lang::hasString(kTopicBundle, std::to_string(topic)); });
}

void CCBPageOthersHelp::addList() {
    resetListItems();
    addRow(kSkillRow, Lang::getString(std::to_string(kSkillCatalogue), "name"));
    addRow(kTreasureRow, Lang::getString(std::to_string(kTreasureTitlePage), "name"));
    addRow(kHeroRow, Lang::getString(std::to_string(kHeroCatalogue), "name"));
    for (int topic : topics()) addRow(topic, Lang::getString(kTopicBundle, std::to_string(topic)));
}

void CCBPageOthersHelp::addRow(int tag, std::string title) {
    HelpItemRenderer* row = HelpItemRenderer::create();
    row->setTag(tag);
    row->setTitle(std::move(title));
    row->setSelector(CCNode_Selector::Selector(this, &CCBPageOthersHelp::btnSelectCallBack));
    addRenderer(row);
}

void CCBPageOthersHelp::btnSelectCallBack(engine::Node* sender) {
    if (!sender) return;
    switch (const int tag = sender->getTag()) {
        case kSkillRow:
            View::toPage(kSkillCatalogue);
            break;
        case kTreasureRow:
            View::toPage(kTreasureCatalogue);
            break;
        case kHeroRow:
            View::toPage(kHeroCatalogue);
            break;
        // Topics count up from 1, so they cannot meet the tags -1 to -3; topic 4 opens the popup
        // with the text "4".
        default:
            View::popup(kHelpPopup, PageData(std::to_string(tag)));
            break;
    }
}
