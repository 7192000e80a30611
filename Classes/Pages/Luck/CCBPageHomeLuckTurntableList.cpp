/*
 * Fills one list from either of two server requests, chosen by the selected tab. Loading the
 * layout sets up tabs and list and asks for today's winners; a tab change goes through
 * sortRadioSelector to requestList, and both replies end in addList, which rebuilds the rows.
 */
#include "Pages/Luck/CCBPageHomeLuckTurntableList.h"

#include "List/CCBListItem.h"
#include "Pages/Luck/TurnatabelListItemRenderer.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kModule = "Activity_LuckyWheel";
}  // namespace

CCBPageHomeLuckTurntableList::CCBPageHomeLuckTurntableList() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeLuckTurntableList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("sortRadio", m_sortRadio);
    bind("title", m_title);
}

void CCBPageHomeLuckTurntableList::onCCBLoaded() {
    configPageTitle(m_title.get(), kPageId, Lang::getPageBundle(kPageId));
    if (CCBUnitRadioGroup* tabs = m_sortRadio.get()) {
        tabs->configItem(kTodayTab, getLang("rank_today"), true);
        tabs->configItem(kAllTimeTab, getLang("rank_total"));
        tabs->setItemVisible(kHiddenTab, false);
        // Set after the first selection, which the first request below answers.
        tabs->config(CCNode_Selector::Selector(this, &CCBPageHomeLuckTurntableList::sortRadioSelector));
    }
    // On a tall screen the title and the tabs stay under the information bar and the list reaches down.
    spreadOverTallScreen(this);
    // The list is created after the page has been spread and before the first request, whose reply
    // adds rows to it.
    createList(this, getPageTouchPriority());
    requestList(kTodayTab);
}

// The sender's tag is taken as the tab number.
void CCBPageHomeLuckTurntableList::sortRadioSelector(engine::Node* sender) {
    if (sender) requestList(sender->getTag());
}

void CCBPageHomeLuckTurntableList::requestList(int tab) {
    // Any other tag, such as that of the hidden third tab, sends nothing.
    if (tab != kTodayTab && tab != kAllTimeTab) return;
    Server::request(kModule, tab == kTodayTab ? "getDayAwardList" : "getTopAwardList", {}, this,
                    &CCBPageHomeLuckTurntableList::Activity_LuckyWheel_getDayAwardList);
}

void CCBPageHomeLuckTurntableList::Activity_LuckyWheel_getDayAwardList(int code, JsonView reply) {
    // On failure the rows already shown stay, since clearing happens in addList.
    if (!Server::succeeded(code)) return View::error(code);
    addList(reply);
}

void CCBPageHomeLuckTurntableList::addList(JsonView reply) {
    resetListItems();
    // Rows are numbered from 0 in the order of the reply, so the server's order decides the
    // places.
    int tag = 0;
    for (const JsonView& winner : reply["list"].elements())
        addRenderer(TurnatabelListItemRenderer::create(tag++, this, winner.value()));
    renderList();
}
