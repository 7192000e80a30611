/*
 * Fetches the reward lists of all three tabs in one request, draws the list of the chosen tab and
 * sends the claim for a tapped row. A row's tag decides its path: below zero it opens the sign-in
 * popups, the plain claim type goes straight to the server, and a code type first asks for text in
 * an input popup. The tap handlers set the active item before any popup or request, because the
 * reply handlers later remove or relabel that item. Changing the tab asks the server again instead
 * of drawing from the stored lists.
 */
#include "Pages/Home/CCBPageHomeReward.h"

#include "List/CCBListItem.h"
#include "Pages/Home/RewardItemRenderer.h"
#include "Popup/BoxOpener.h"
#include "Popup/CCBPagePopupInput.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Event.h"
#include "frame/PageEvents.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Posted on a successful plain claim while the player guide is still incomplete.
constexpr const char* kRewardPickEvent = "tutorialHomeRewardpick";

struct CodeRow {
    const char* module;
    const char* action;
};

// The order is part of the protocol: a row's tag, which is the reward's type, is its one-based
// position here. Inserting or sorting entries would send codes to the wrong module, and the second
// entry must stay the invitation one because kInviteType is 2.
constexpr CodeRow kCodeRows[] = {
    {"Activity_TazuExchange", "getAward"},  {"Activity_InviteAward", "getKeyAward"},
    {"Activity_WechatWelfare", "getAward"}, {"Activity_VastelOpenServer", "getAward"},
    {"Activity_KqOpenServer", "getAward"},  {"Activity_KqPrivilege", "getAward"},
    {"Activity_KqGuild", "getAward"},       {"Activity_KqProposalAward", "getAward"},
    {"Activity_KqLevelAward", "getAward"},  {"Activity_KqThanksAward", "getAward"},
};

// A null sender reads as -1. The item and icon selectors take that for the sign-in row,
// codeRequest finds no request for it, and addList draws no rewards for such a tab.
int rowTag(engine::Node* sender) { return sender ? sender->getTag() : -1; }

}  // namespace

// The page stays not ready until the first list reply succeeds; Reward_getListHandler then sets
// the flag and posts the ready event.
CCBPageHomeReward::CCBPageHomeReward() : PageBase(kPageId) {
    m_isPageReady = false;
    setRendererMode(true);
}

// Tag 1 reads entry 0 and tag 10 reads entry 9, while -1, 0 and 11 give two empty strings. The
// pointers are never null, so a caller may test the first character.
std::pair<const char*, const char*> CCBPageHomeReward::codeRequest(int tag) {
    if (tag < 1 || tag > static_cast<int>(std::size(kCodeRows))) return {"", ""};
    return {kCodeRows[tag - 1].module, kCodeRows[tag - 1].action};
}

void CCBPageHomeReward::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("title", m_title);
}

void CCBPageHomeReward::onCCBLoaded() {
    m_tab = 1;
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    if (auto* tabs = m_tabBar.get()) {
        tabs->configTab(1, getLang("tab_name_1"), true);
        tabs->configTab(2, getLang("tab_name_2"), false);
        tabs->configTab(3, getLang("tab_name_3"), false);
        tabs->config(this, &CCBPageHomeReward::sortRadioSelector);
    }
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    // The list is created before the request goes out, so that the reply has something to fill.
    createList(this, getPageTouchPriority());
    requestList();
}

void CCBPageHomeReward::requestList() {
    Server::request("Reward", "getList", {}, this, &CCBPageHomeReward::Reward_getListHandler);
}

// The tag is stored before the request, since addList picks the list by m_tab when the reply
// arrives.
void CCBPageHomeReward::sortRadioSelector(engine::Node* sender) {
    m_tab = rowTag(sender);
    requestList();
}

// Returns to the first tab and loads it anew. If that tab is already selected nothing is
// requested, so the rows stay as they are. The selector is called by hand with the first tab as
// its sender, which sets m_tab to 1.
void CCBPageHomeReward::reactivate() {
    CCBUnitTabBar* tabs = m_tabBar.get();
    if (!tabs || tabs->getSelectedTag() == 1) return;
    tabs->setSelectedTag(1);
    sortRadioSelector(tabs->getTabByTag(1));
}

void CCBPageHomeReward::Reward_getListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Ready is posted once, on the first success; later tab changes and reloads skip it.
    if (!m_isPageReady) {
        m_isPageReady = true;
        PageEvents::post(PageEvents::kReady, kPageId, this);
    }
    // The reply names its lists "1" to "3", stored at 0 to 2. A list the reply lacks is stored as
    // null, so rows from an earlier reply don't linger.
    for (int i = 0; i < kTabs; ++i) {
        JsonView list = reply["rewardList"][std::to_string(i + 1)];
        m_rewardLists[i] = list.exists() ? list.value() : Json::Value();
    }
    addList();
}

// Rebuilds all rows from the stored lists. The sign-in row comes first and only on tab 1, whatever
// the server sent.
void CCBPageHomeReward::addList() {
    resetListItems();
    if (m_tab == 1) {
        auto* signIn = DailyRewardItemRenderer::create();
        signIn->setPage(this);
        signIn->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageHomeReward::itemSelector),
                                    CCNode_Selector::Selector(this, &CCBPageHomeReward::iconSelector));
        addRenderer(signIn);
    }
    // The range check keeps a tab tag such as -1 or 4 from indexing outside the array; the shared
    // null value then yields no rewards.
    const Json::Value& list = m_tab >= 1 && m_tab <= kTabs ? m_rewardLists[m_tab - 1] : Json::Value::nullSingleton();
    for (const JsonView& reward : JsonView(list).elements()) {
        auto* renderer = RewardItemRenderer::create(reward.value());
        renderer->setPage(this);
        const int type = reward["type"].asInt();
        // The type becomes the tag that codeRequest and ticketItemSelector read later. A reward of
        // a type outside this range is still drawn, but gets neither tag nor selectors here.
        if (type >= RewardItemRenderer::kPlainClaim && type <= RewardItemRenderer::kLastCodeType) {
            renderer->setTag(type);
            auto handler = type == RewardItemRenderer::kPlainClaim ? &CCBPageHomeReward::itemSelector
                                                                   : &CCBPageHomeReward::ticketItemSelector;
            renderer->setSelectorWithIcon(CCNode_Selector::Selector(this, handler),
                                          CCNode_Selector::Selector(this, &CCBPageHomeReward::iconSelector));
        }
        addRenderer(renderer);
    }
    renderList();
}

// Claims a plain reward. The active item is set first because Reward_getAwardHandler removes
// whichever row is active.
void CCBPageHomeReward::itemSelector(engine::Node* sender) {
    setActiveItem(sender);
    if (rowTag(sender) < 0) {
        View::popup(kSignInListPopup);
        return;
    }
    const Json::Value* data = itemRequestData().get<Json::Value>();
    if (!data) return;
    Server::request("Reward", "getAward",
                    {{"id", JsonView(*data)["id"].asString()}, {"awardId", JsonView(*data)["awardId"].asString()}},
                    this, &CCBPageHomeReward::Reward_getAwardHandler);
}

void CCBPageHomeReward::iconSelector(engine::Node* sender) {
    setActiveItem(sender);
    if (rowTag(sender) < 0) {
        View::popup(kSignInPopup);
        return;
    }
    CCBListItem* row = getActiveItem();
    ScrollListItemRenderer* renderer = row ? row->getRenderer() : nullptr;
    if (!renderer) return;
    JsonView reward = renderer->getJsonValue();
    Json::Value user;
    user["name"] = reward["title"].asString();
    user["desc"] = reward["description"].asString();
    user["viewID"] = reward["viewID"].asInt();
    View::popup(kItemPopup, PageData(user));
}

// Opens the input popup for a code row. The row stays the active item, and exchangePopupSelector
// takes the tag from it once the text is confirmed. The popup is remembered so that
// GetAwardHandler can tell it from another one.
void CCBPageHomeReward::ticketItemSelector(engine::Node* sender) {
    setActiveItem(sender);
    auto* popup = dynamic_cast<CCBPagePopupInput*>(PopupManager::getInstance()->open(kInputPopup));
    if (!popup) return;
    const bool invite = rowTag(sender) == kInviteType;
    popup->initPopupInput(getLang("btn_state_2"), getLang(invite ? "ticket_friend_input" : "ticket_input"),
                          getLang(invite ? "placeHolder_friend_text" : "placeHolder_text"));
    popup->setSelector(this, &CCBPageHomeReward::exchangePopupSelector);
    m_inputPopup = popup;
}

// The sender here is the popup, not the row. Empty text only prompts, and this handler leaves the
// popup open for another try.
void CCBPageHomeReward::exchangePopupSelector(engine::Node* sender) {
    auto* popup = dynamic_cast<CCBPagePopupInput*>(sender);
    if (!popup) return;
    const std::string text = popup->getCode();
    if (text.empty()) return View::prompt(getLang("ticket_empty"));
    CCBListItem* row = getActiveItem();
    const auto [module, action] = codeRequest(row ? row->getTag() : -1);
    // An empty module means that the row is gone or its tag has no code request, so nothing is
    // sent.
    if (*module == '\0') return;
    Server::request(module, action, Server::requestData("key", text), this, &CCBPageHomeReward::GetAwardHandler);
}

void CCBPageHomeReward::Reward_getAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    if (!TutorialManager::playerGuideComplete()) Event::post(kRewardPickEvent);
    endRendererMode();
    BoxOpener::create(reply, false);
    removeActiveListItem();
}

void CCBPageHomeReward::GetAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Only the code box that asked is closed; another popup opened meanwhile stays.
    if (PageBase* popup = m_inputPopup.get(); popup && PopupManager::getInstance()->getCurrentPopup() == popup)
        View::closePopup();
    endRendererMode();
    BoxOpener::create(reply, false);
    CCBListItem* row = getActiveItem();
    engine::logInfo("m_activeListItem->getUnHide() ==== {}", row && row->getUnHide() ? 1 : 0);
    // Only a row without the unhide flag is changed; a flagged one stays in the list as it is.
    if (!row || row->getUnHide()) return;
    const int now = reply["nowNumber"].asInt();
    const int max = reply["maxNumber"].asInt();
    // With 2 of 5 uses the row stays and its description shows both numbers; at 5 of 5 it is
    // removed. Equal numbers always remove it, 0 and 0 included.
    if (now == max) {
        removeActiveListItem();
    } else if (engine::Label* desc = row->getDescLabel()) {
        desc->setString(getLangWithFormat("desc_state_2", now, max));
    } else {
        row->addDesc(getLangWithFormat("desc_state_2", now, max));
    }
}
