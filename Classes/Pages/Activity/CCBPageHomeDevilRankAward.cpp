/*
 * Fetches the two award lists and turns each reply into rows. The base class sets up the buttons
 * and the list, then calls the subclass's request(). The subclass's handler passes its reply to
 * showReply with its own title and list keys, and showReply calls back into the subclass's
 * takeRecords and addRows. Records stay in m_records, and a row's tag is its record's index there.
 * In the ranking, that index leads from a tapped icon to a second request, whose reply fills
 * OtherTeamModel before the team page opens.
 */
#include "Pages/Activity/CCBPageHomeDevilRankAward.h"

#include "Data/OtherTeamModel.h"
#include "List/CCBListItem.h"
#include "Pages/Activity/DevilAwardRows.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

// --- both lists ---------------------------------------------------------------------------------

void CCBPageHomeDevilAwardList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("awardTitle", m_awardTitle);
    bind("refreshBtn", m_refreshBtn);
    bind("closeBtn", m_closeBtn);
}

void CCBPageHomeDevilAwardList::onCCBLoaded() {
    // Hidden until showReply finds a title in a reply; a failed request leaves it as it was.
    if (engine::Label* title = m_awardTitle.get()) title->setVisible(false);
    if (CCBUnitButton* refresh = m_refreshBtn.get())
        refresh->config(Lang::btnRefresh(), this, &CCBPageHomeDevilAwardList::refreshBtnSelector);
    if (CCBUnitButton* close = m_closeBtn.get())
        close->config(Lang::btnClose(), this, &CCBPageHomeDevilAwardList::closeBtnSelector);
    // On a tall screen the list reaches down to the refresh and close buttons, which keep to the
    // menu bar, and up under the award tabs with its title.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    // The list has to exist before request(), because the rows of the reply are added to it.
    createList(this, getPageTouchPriority());
    request();
}

void CCBPageHomeDevilAwardList::refreshBtnSelector(engine::Node*) { request(); }
void CCBPageHomeDevilAwardList::closeBtnSelector(engine::Node*) { View::back(); }

// An error code is shown and changes nothing on the page. The title is handled apart from the
// list, so a reply with only a title still updates it, while a list that is present but empty
// leaves the page without rows.
void CCBPageHomeDevilAwardList::showReply(int code, JsonView reply, const char* titleKey, const char* listKey) {
    if (!Server::succeeded(code)) return View::error(code);
    if (reply[titleKey].exists()) {
        if (engine::Label* title = m_awardTitle.get()) {
            title->setString(reply[titleKey].asString());
            title->setVisible(true);
        }
    }
    JsonView list = reply[listKey];
    if (!list.exists()) return;
    // Records come first, since addRows builds from them. The old rows hold their own RefPtr to a
    // record, so emptying m_records while they still stand does not take it from them.
    takeRecords(list);
    resetListItems();
    addRows();
    renderList();
}

void CCBPageHomeDevilAwardList::skipped(int index) {
    engine::logMissing(fmt::format("devil award: skipped element {} of the list, which is no record", index));
}

// --- the last ranking -----------------------------------------------------------------------------

void CCBPageHomeDevilRankAward::request() {
    Server::request("Activity_Devil", "getLastRankAwardList", {}, this,
                    &CCBPageHomeDevilRankAward::Activity_Devil_getLastRankAwardListHandler);
}

void CCBPageHomeDevilRankAward::Activity_Devil_getLastRankAwardListHandler(int code, JsonView reply) {
    showReply(code, reply, "playerTitle", "rankList");
}

void CCBPageHomeDevilRankAward::takeRecords(JsonView list) {
    m_records.clear();
    const std::vector<JsonView> elements = list.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Left-out elements close the gap: if element 1 of three is no object, m_records holds
        // elements 0 and 2 at indices 0 and 1. The log gets the element's position in the reply,
        // not its index in m_records.
        if (PNDevilRankInfo* record = PNDevilRankInfo::create(elements[i]))
            m_records.emplace_back(record);
        else
            skipped(static_cast<int>(i));
    }
}

void CCBPageHomeDevilRankAward::addRows() {
    engine::logInfo("json_herolist.size == {}", m_records.size());
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        RankItemRenderer* row = RankItemRenderer::create(m_records[i].get());
        // iconSelector reads this tag back as an index into m_records, so it must count the kept
        // records.
        row->setTag(static_cast<int>(i));
        // The first selector, for the row itself, is empty; the handler goes to the icon alone.
        row->setSelectorWithIcon(CCNode_Selector::Selector(),
                                 CCNode_Selector::Selector(this, &CCBPageHomeDevilRankAward::iconSelector));
        addRenderer(row);
    }
}

void CCBPageHomeDevilRankAward::iconSelector(engine::Node* sender) {
    if (!sender) return;
    const int index = sender->getTag();
    // The tag is checked against the records as they are now, since a refresh may have replaced
    // them with a shorter list.
    if (index < 0 || index >= static_cast<int>(m_records.size())) return;
    const std::string userId = m_records[static_cast<std::size_t>(index)]->userId;
    if (userId.empty()) return;
    // Kept for Hero_getInfoHandler, which puts it into the data of the page it opens.
    m_userId = userId;
    Server::request("Hero", "getInfo", Server::requestData("userId", userId), this,
                    &CCBPageHomeDevilRankAward::Hero_getInfoHandler);
}

void CCBPageHomeDevilRankAward::Hero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The model is filled before toPage, so the team page finds the new player's data when it
    // opens.
    OtherTeamModel::getInstance()->parseotherTeamInfo(reply["fightHeroInfo"]);
    OtherTeamModel::getInstance()->parseFriendAndSend(reply);
    Json::Value data;
    data["userId"] = m_userId;
    View::toPage(kOtherTeamPage, PageData(data));
}

// --- the fixed awards -------------------------------------------------------------------------------

void CCBPageHomeDevilBaseAward::request() {
    Server::request("Activity_Devil", "getConfAwardList", {}, this,
                    &CCBPageHomeDevilBaseAward::Activity_Devil_getConfAwardListHandler);
}

void CCBPageHomeDevilBaseAward::Activity_Devil_getConfAwardListHandler(int code, JsonView reply) {
    showReply(code, reply, "fightTitle", "awardList");
}

void CCBPageHomeDevilBaseAward::takeRecords(JsonView list) {
    m_records.clear();
    const std::vector<JsonView> elements = list.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (PNDevilBaseAward* record = PNDevilBaseAward::create(elements[i]))
            m_records.emplace_back(record);
        else
            skipped(static_cast<int>(i));
    }
}

// These rows get a tag but no selectors, so a tap leads nowhere from here.
void CCBPageHomeDevilBaseAward::addRows() {
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        BaseItemRenderer* row = BaseItemRenderer::create(m_records[i].get());
        row->setTag(static_cast<int>(i));
        addRenderer(row);
    }
}
