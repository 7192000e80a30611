/*
 * Lists hero exchanges and lets the player claim those whose count is reached. Each record of the
 * getInfo reply becomes one row, and the row keeps its record. A tap first makes its row the
 * active one, then reads the record back to claim the reward or to open the hero's details. A
 * successful claim asks for the list again, so the rows show the server's new counts.
 */
#include "Pages/Market/CCBPageMarketHorseHero.h"

#include "Data/PNHeroDescInfo.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/TitleButtons.h"
#include "Pages/Market/HorseHeroRenderer.h"
#include "Popup/BoxOpener.h"
#include "Popup/CCBPagePopupHero.h"
#include "engine/MemberBinder.h"
#include "frame/MessageBox.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kModule = "Activity_NewYearHorseHero";
}  // namespace

void CCBPageMarketHorseHero::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CCBPageMarketHorseHero::onCCBLoaded() {
    // On a tall screen the title follows the screen's top and the list fills what is below it.
    fillTallScreen(this, kHeaderBottom);
    // The list must exist before requestInfo's reply adds rows to it.
    createList(this, getPageTouchPriority());
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, kPageId);
        TitleButtons::hideHelp(title);
    }
    requestInfo();
}

void CCBPageMarketHorseHero::requestInfo() {
    Server::request(kModule, "getInfo", {}, this, &CCBPageMarketHorseHero::Activity_NewYearHorseHero_getInfoHandler);
}

void CCBPageMarketHorseHero::Activity_NewYearHorseHero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    showRows(reply["list"]);
}

// Clears the old rows first, as this also runs after each claim and would otherwise add the list a
// second time.
void CCBPageMarketHorseHero::showRows(JsonView list) {
    resetListItems();
    for (const JsonView& record : list.elements()) {
        auto* renderer = HorseHeroRenderer::create(record.value());
        renderer->setPage(this);
        renderer->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageMarketHorseHero::itemSelector),
                                      CCNode_Selector::Selector(this, &CCBPageMarketHorseHero::iconSelector));
        addRenderer(renderer);
    }
    renderList();
}

// Gives an empty view when no row is active or the row has no renderer; both selectors then stop
// without a request.
JsonView CCBPageMarketHorseHero::activeRecord() const {
    CCBListItem* row = getActiveItem();
    ScrollListItemRenderer* renderer = row ? row->getRenderer() : nullptr;
    return renderer ? renderer->getJsonValue() : JsonView();
}

void CCBPageMarketHorseHero::itemSelector(engine::Node* sender) {
    // Must come first, because activeRecord reads whichever row is active.
    setActiveItem(sender);
    JsonView record = activeRecord();
    if (!record.exists()) return;
    // Holding 3 of 5 sends the player to the recruit page; 5 of 5 goes on to the claim.
    if (record["maxNumber"].asInt() > record["nowNumber"].asInt()) {
        MessageBox::open("no_horseCrads_title", "no_horseCrads_text",
                         {MessageBox::toPage("no_horseCrads_market", kRecruitPage)});
        return;
    }
    Server::request(
        "Reward", "getAward",
        {{"id", std::to_string(record["id"].asInt())}, {"awardId", std::to_string(record["awardId"].asInt())}}, this,
        &CCBPageMarketHorseHero::Reward_getAwardHandler);
}

void CCBPageMarketHorseHero::Reward_getAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The reward is opened from this reply before the list is asked for again.
    BoxOpener::create(reply, true);
    requestInfo();
}

void CCBPageMarketHorseHero::iconSelector(engine::Node* sender) {
    setActiveItem(sender);
    JsonView record = activeRecord();
    if (!record.exists()) return;
    // The row's viewID is sent as the confId, and the popup waits for the reply.
    Server::request("Hero", "getRoleInfo", {{"confId", record["viewID"].asInt()}}, this,
                    &CCBPageMarketHorseHero::Hero_getRoleInfoHandler);
}

void CCBPageMarketHorseHero::Hero_getRoleInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNHeroDescInfo* hero = PNHeroDescInfo::create(reply["heroInfo"].value());
    // No popup is opened when the reply yields no hero.
    if (!hero) return;
    // The cast gives null if no popup came back or it is of another type, and showInfo is then
    // skipped.
    if (auto* popup = dynamic_cast<CCBPagePopupHero*>(View::popup(kHeroPopup))) popup->showInfo(hero, false, false);
}
