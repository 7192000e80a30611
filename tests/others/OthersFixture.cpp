/*
 * Moves the player through the others area with real taps and then waits for the page, tab, reply
 * or prompt concerned, so that a test can read the screen straight away. The player must be logged
 * in before enterOthers, and showTab and the row helpers work on the page it opens. others() and
 * subPage() look up the current page on each call, which lets the waits poll them. Failures come
 * back as false or null for the test to assert.
 */
#include "OthersFixture.h"

#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "Pages/Others/CCBPageOthers.h"
#include "Panels/CCBMenuPanel.h"
#include "Units/CCBUnitTabBar.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"
#include "frame/ScrollListItemRenderer.h"
#include "frame/View.h"

CCBPageOthers* OthersFixture::others() { return dynamic_cast<CCBPageOthers*>(View::currentPage()); }

PageBase* OthersFixture::subPage() {
    CCBPageOthers* page = others();
    return page ? page->getCurrentSubPage() : nullptr;
}

bool OthersFixture::enterOthers() {
    CCBMenuPanel* menu = View::menuPanel();
    if (!menu || !player.tap(menu->getPageBtn(CCBPageOthers::kPageId))) return false;
    if (!player.waitForPage(CCBPageOthers::kPageId)) return false;
    // The page can be current before its sub page is, so the tab is waited for separately.
    if (!player.waitUntil([] { return subPage() && subPage()->getPageTag() == CCBPageOthers::kSettingPage; },
                          kReplyWait, "the settings tab"))
        return false;
    auto* list = dynamic_cast<CCBPage_ScrollList*>(subPage());
    if (!list || !listBuilt(list)) return false;
    player.step(kOpening);  // the rows slide in
    return true;
}

bool OthersFixture::showTab(int id) {
    CCBPageOthers* page = others();
    if (!page || !page->getTabBar()) return false;
    // The tab bar tags each tab with the page it shows.
    if (!player.tap(page->getTabBar()->getTabByTag(id))) return false;
    if (!player.waitUntil([id] { return subPage() && subPage()->getPageTag() == id; }, kReplyWait, "the tab"))
        return false;
    if (!settleReplies()) return false;
    auto* list = dynamic_cast<CCBPage_ScrollList*>(subPage());
    // A tab whose sub page is not a scroll list passes without this wait.
    if (list && !listBuilt(list)) return false;
    player.step(kOpening);  // the rows slide in
    return true;
}

CCBListItem* OthersFixture::rowTagged(CCBPage_ScrollList* list, int tag) {
    return rowWhere(list, [tag](ScrollListItemRenderer* r) { return r->getTag() == tag; });
}

bool OthersFixture::tapAndWait(engine::Node* button, const std::string& module, const std::string& action) {
    // Counting before the tap keeps an older reply from passing as the new one: after one earlier
    // delete, the wait is for the second.
    const int before = sent(module, action);
    return button && player.tap(button) && answered(module, action, before + 1) && settleReplies();
}

bool OthersFixture::closeTop() {
    auto* popup = dynamic_cast<PopupBase*>(PopupManager::getInstance()->getCurrentPopup());
    if (!popup || !player.tap(popup->getPopupCloseBtn())) return false;
    player.step(kOpening);
    return true;
}

std::vector<int> OthersFixture::shownTags(CCBPage_ScrollList* list) {
    std::vector<int> tags;
    CCBListContainer* container = list ? list->getListContainer() : nullptr;
    if (!container) return tags;
    for (const auto& row : container->getItems()) tags.push_back(row->getTag());
    return tags;
}

bool OthersFixture::promptGone() {
    return player.waitUntil([] { return promptText().empty(); }, kReplyWait, "the prompt to go");
}
