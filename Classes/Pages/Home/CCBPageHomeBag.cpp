/*
 * Fills the bag's two tabs from the server's package list, the profile and the bag store, and
 * turns a tap on a row into a popup, a page change or a server request. Rows carry the thing's id
 * as their tag, which is how selectors learn what was tapped and how rowOf finds a row again.
 * Requests that use a thing share m_sending, so one runs at a time, and m_currentId and m_buyTag
 * tell the reply which rows to update. Replies go through afterOpening, which corrects the used
 * rows first and then applies the rewards. A tab change throws the rows away and rebuilds them, so
 * m_packageInfo and m_viewStuffInfo must follow each change made to the rows in place.
 */
#include "Pages/Home/CCBPageHomeBag.h"

#include <algorithm>

#include "Conf/ObjectConfig.h"
#include "Conf/PropConfig.h"
#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "Pages/Cards/CCBPageCardsHeroList.h"
#include "Pages/Home/BagPackageItemRenderer.h"
#include "Pages/Home/BagPropItemRenderer.h"
#include "Popup/BoxOpener.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CCBUnitHead.h"
#include "engine/MemberBinder.h"
#include "frame/Display.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Both ends of each id range below belong to it: 8001 and 8999 are nirvana patches, 1601 and 1606
// are stone patches.
constexpr int kNirvanaFirst = 8001;
constexpr int kNirvanaLast = 8999;
constexpr int kStoneFragmentFirst = 1601;
constexpr int kStoneFragmentLast = 1606;
// The type ObjectConfig::getTypeByTag must give for a reward to reach the rows; applyOpenResult
// passes over other types.
constexpr int kItemKind = 1;
constexpr const char* kFurnaceBundle = "218";
constexpr const char* kStonePatchAlert = "!!Alert In HomeBag. StonePatch's config Id is wrong!! config id is %d";
constexpr const char* kNirvanaPatchAlert = "!!Alert In HomeBag nirvanaPatch's config Id is wrong!! config id is %d";

bool isNirvanaPatch(int id) { return id >= kNirvanaFirst && id <= kNirvanaLast; }
bool isStonePatch(int id) { return id >= kStoneFragmentFirst && id <= kStoneFragmentLast; }

/// Ids whose icon opens the special-item popup rather than the prop popup.
bool showsAsPatch(int id) {
    // The first test has no upper end, so the nirvana and stone ranges need no mention of their
    // own here. The second runs from the stone itself up to the last stone fragment, 1606. The
    // remaining ids are single exceptions that would otherwise be looked up as props.
    return id > ObjectConfig::getPatchTag() || (id >= ObjectConfig::getStongTag() && id <= kStoneFragmentLast) ||
           id == ObjectConfig::getGiftCard() || id == ObjectConfig::getPurpleSpirite() ||
           id == ObjectConfig::getGoldSpirite() || id == ObjectConfig::getTreasurePatch() ||
           id == ObjectConfig::getTreasureAdvancePatch() || id == ObjectConfig::getRedPacket() ||
           id == ObjectConfig::getHorsePatch();
}

// A thing without a bag record counts as 0, so callers can compare the result without a null test.
int bagNumber(int id) {
    const PNBagInfo* held = PNBagData::getInstance()->getBagInfoByID(id);
    return held ? held->number : 0;
}

// A missing sender gives -1, which lies outside both fragment ranges and is not the tag of a tab.
int rowTag(engine::Node* sender) { return sender ? sender->getTag() : -1; }

}  // namespace

// The lists are first built from renderers. Code that later changes single rows calls
// endRendererMode before it touches them.
CCBPageHomeBag::CCBPageHomeBag() : PageBase(kPageId) { setRendererMode(true); }

// The order of the tests picks the store: the fragment ranges, the stone and the two spirits are
// answered by the profile, and what is left falls through to the bag. An id kept in the profile
// but missing here would read as 0 from the bag, and updateItemCount would then remove its row.
int CCBPageHomeBag::heldCount(int id) {
    PNUserData* user = PNUserData::getInstance();
    if (isNirvanaPatch(id)) return user->getPatchCount(id);
    if (id == ObjectConfig::getStongTag()) return user->getStoneCount();
    if (isStonePatch(id)) return user->getStonePatchCount(id);
    if (id == ObjectConfig::getPurpleSpirite()) return user->getPurpleSprite();
    if (id == ObjectConfig::getGoldSpirite()) return user->getGoldSprite();
    return bagNumber(id);
}

void CCBPageHomeBag::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("tabBar", m_tabBar);
    bind("closeBtn", m_closeBtn);
    bind("nirvanaBtn", m_nirvanaBtn);
    bind("sellBtn", m_sellBtn);
}

// Sets up the tabs and buttons, makes the list, and asks for the packages last, so that the list
// exists when the handler fills it. Each layout member is tested first because a weak pointer is
// null when the layout did not bind it.
void CCBPageHomeBag::onCCBLoaded() {
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    if (auto* tabs = m_tabBar.get()) {
        tabs->configTab(kItemsTab, getLang("tab_name_1"), true);
        tabs->configTab(kStuffTab, getLang("tab_name_2"), false);
        if (engine::Node* third = tabs->getChildByTag(kHiddenTab)) third->setVisible(false);
        tabs->config(this, &CCBPageHomeBag::sortRadioSelector);
    }
    if (auto* close = m_closeBtn.get()) close->config(Lang::btnClose(), this, &CCBPageHomeBag::closeBtnSelector);
    if (auto* furnace = m_nirvanaBtn.get()) {
        furnace->config(Lang::getString(kFurnaceBundle, "btn"), this, &CCBPageHomeBag::nirvanaBtnSelector);
        furnace->setVisible(false);
    }
    if (auto* sell = m_sellBtn.get()) {
        sell->setVisible(false);
        sell->config(Lang::getString(kFurnaceBundle, "btn_sell"), this, &CCBPageHomeBag::sellBtnSelector);
        if (sell->getLabel()) Display::createStroke(sell->getLabel());
    }
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    Server::request("Warehouse", "getPackageList", {}, this, &CCBPageHomeBag::Warehouse_getPackageListHandler);
}

void CCBPageHomeBag::closeBtnSelector(engine::Node*) { View::back(); }
void CCBPageHomeBag::nirvanaBtnSelector(engine::Node*) { View::toPage(kFurnacePage); }
void CCBPageHomeBag::sellBtnSelector(engine::Node*) { View::toPage(kPatchSalePage); }

// Returning to the page puts it back on the first tab. If another tab is selected, this method
// only changes the selection and leaves the rebuild to sortRadioSelector, the tab bar's callback.
// If the first tab is already selected there is no change to react to, so the list is rebuilt
// here.
void CCBPageHomeBag::reactivate() {
    PageBase::reactivate();
    CCBUnitTabBar* tabs = m_tabBar.get();
    if (tabs && tabs->getSelectedTag() != kItemsTab) return tabs->setSelectedTag(kItemsTab);
    m_tab = kItemsTab;
    showPageButtons(false);
    initPropList();
}

void CCBPageHomeBag::sortRadioSelector(engine::Node* sender) {
    // Anything but the materials tab, a missing sender included, counts as the items tab, so m_tab
    // holds one of two values.
    m_tab = rowTag(sender) == kStuffTab ? kStuffTab : kItemsTab;
    if (m_tab == kItemsTab) {
        initPropList();
    } else {
        initStuffList();
    }
    showPageButtons(m_tab == kStuffTab);
}

void CCBPageHomeBag::showPageButtons(bool sell) {
    if (auto* furnace = m_nirvanaBtn.get()) furnace->setVisible(false);
    CCBUnitButton* button = m_sellBtn.get();
    if (button) button->setVisible(sell);
    // The close button stands alone in the middle, or pairs with the sale button about it.
    CCBUnitButton* close = m_closeBtn.get();
    // Without the sale button there is nothing to pair with, and the close button stays where it
    // is.
    if (!close || !button) return;
    const float middle = getContentSize().width / 2;
    // Mirrors the sale button across the middle. On a page 640 wide with the sale button at 160,
    // the close button goes to 2 * 320 - 160 = 480; without the sale button it stands at 320.
    close->setPositionX(sell ? 2 * middle - button->getPositionX() : middle);
}

// A part missing from the reply becomes an empty array, so the list code has something to walk.
// After a failure both values keep what they held before.
void CCBPageHomeBag::Warehouse_getPackageListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    m_packageInfo = reply["packageInfo"].exists() ? reply["packageInfo"].value() : Json::Value(Json::arrayValue);
    m_viewStuffInfo = reply["viewStuffInfo"].exists() ? reply["viewStuffInfo"].value() : Json::Value(Json::arrayValue);
    // A reply that comes while the materials are shown waits for the next visit of the first tab.
    if (m_tab == kItemsTab) initPropList();
}

// --- the two tabs ---------------------------------------------------------------------------------

void CCBPageHomeBag::addPropRow(int id) {
    auto* renderer = BagPropItemRenderer::create(id);
    renderer->setPage(this);
    renderer->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageHomeBag::propItemSelector),
                                  CCNode_Selector::Selector(this, &CCBPageHomeBag::propIconSelector));
    addRenderer(renderer);
}

// Builds the first tab in a fixed order: the stone, the gift packages, then the bag things named
// by the server. Packages carry their own count from the reply, while the others are checked
// against the player's stores. Nothing is requested here, so the method can run again at each tab
// change.
void CCBPageHomeBag::initPropList() {
    resetListItems();
    if (PNUserData::getInstance()->getStoneCount() > 0) addPropRow(ObjectConfig::getStongTag());
    for (const JsonView& package : JsonView(m_packageInfo).elements()) {
        const int count = package["number"].asInt();
        if (count < 1) continue;
        auto* renderer = BagPackageItemRenderer::create(package["confId"].asInt(), count);
        renderer->setPage(this);
        renderer->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageHomeBag::packageItemSelector),
                                      CCNode_Selector::Selector(this, &CCBPageHomeBag::packageIconSelector));
        addRenderer(renderer);
    }
    std::vector<int> shown;
    for (const JsonView& entry : JsonView(m_viewStuffInfo).elements()) {
        const int id = entry.asInt();
        // The server's list may name a thing the player no longer holds, or name one twice. Both
        // are passed over, since rowOf finds a row by its id and a second row would not be
        // updated.
        if (bagNumber(id) < 1 || std::find(shown.begin(), shown.end(), id) != shown.end()) continue;
        shown.push_back(id);
        addPropRow(id);
    }
    renderList();
}

// An id below 1 is reported to the server with the given alert text and gets no row. Valid ids
// with a count of 0 are left out without a report.
void CCBPageHomeBag::addPatchRows(const std::map<int, int>& counts, const char* alert) {
    for (const auto& [id, count] : counts) {
        if (id < 1) {
            Server::sendError(Lang::format(alert, id));
            continue;
        }
        if (count > 0) addPropRow(id);
    }
}

void CCBPageHomeBag::initStuffList() {
    resetListItems();
    PNUserData* user = PNUserData::getInstance();
    // Copies: a count lookup may add an entry to the profile's maps.
    addPatchRows(std::map<int, int>(user->stonePatches()), kStonePatchAlert);
    std::map<int, int> nirvana;
    for (const auto& [id, count] : user->patches()) {
        // Invalid ids are let through on purpose so that addPatchRows can report them. With
        // patches 0, 8001 and 9500, the map receives 0 and 8001; 0 is reported, 8001 gets a row,
        // and 9500 is left out.
        if (id < 1 || isNirvanaPatch(id)) nirvana.emplace(id, count);
    }
    addPatchRows(nirvana, kNirvanaPatchAlert);
    if (user->getPurpleSprite() > 0) addPropRow(ObjectConfig::getPurpleSpirite());
    if (user->getGoldSprite() > 0) addPropRow(ObjectConfig::getGoldSpirite());
    renderList();
}

// --- using a thing ----------------------------------------------------------------------------------

void CCBPageHomeBag::propItemSelector(engine::Node* sender) {
    setActiveItem(sender);
    const int id = rowTag(sender);
    m_currentId = id;
    if (isNirvanaPatch(id)) return toHeroList(kNirvanaKind);
    if (id == ObjectConfig::getStongTag()) {
        if (m_sending) return;
        m_sending = true;
        return Server::request("Operator_Stone", "open", {}, this, &CCBPageHomeBag::Operator_Stone_openHandler);
    }
    // The whole held count goes into one exchange, so holding 12 fragments sends number 12.
    if (isStonePatch(id)) return changeOldStuff(id, PNUserData::getInstance()->getStonePatchCount(id));
    if (id == ObjectConfig::getGiftCard()) return View::prompt(getLang("alert_GiftCard"));
    if (id == ObjectConfig::getPurpleSpirite() || id == ObjectConfig::getGoldSpirite())
        return View::prompt(getLang("alert_soul"));
    if (id == ObjectConfig::getTreasurePatch()) return View::prompt(getLang("alert_treasureUp_2801"));
    if (id == ObjectConfig::getTreasureAdvancePatch()) return View::prompt(getLang("alert_treasureUp_2802"));
    useByType(id, bagNumber(id));
}

// Handles what propItemSelector did not settle by id. A thing with no configuration, or with a
// type not listed, does nothing when tapped.
void CCBPageHomeBag::useByType(int id, int count) {
    const PropConfig* prop = PropConfig::getByTag(id);
    if (!prop) return;
    switch (prop->type) {
        case kBox:
            return checkBox(id);
        case kKey:
            return checkKey(id);
        case kCulture:
            return toHeroList(kCultureKind);
        case kTeach:
            return View::prompt(getLang("alert_Teach"));
        case kPaper:
            return View::prompt(getLang("alert_paper"));
        case kTreasureBox:
            return View::prompt(getLang("alert_openTreasureBox"));
        case kExchange:
            return changeOldStuff(id, count);
        case kRedPacket:
            return callOpenBox(ObjectConfig::getRedPacket());
        case kHorse:
            View::toPage(kHorseEventPage);
            return;
        default:
            return;
    }
}

// The kind is set on the page after it is shown. If toPage gives no hero list, the cast yields
// null and the kind is dropped.
void CCBPageHomeBag::toHeroList(int kind) {
    if (auto* list = dynamic_cast<CCBPageCardsHeroList*>(View::toPage(kHeroListPage))) list->setItemKind(kind);
}

// m_buyTag is the key the box asks for. With at least one such key in the bag the box is opened;
// otherwise the key is offered for sale, and m_buyTag tells the popup's button what to buy.
void CCBPageHomeBag::checkBox(int boxId) {
    const PropConfig* box = PropConfig::getByTag(boxId);
    m_buyTag = box ? box->request : 0;
    if (m_buyTag > 0 && bagNumber(m_buyTag) > 0) return callOpenBox(boxId);
    offerPurchase("no_key_title", "no_key_text", "no_key_page");
}

// The mirror of checkBox: here the tapped row is the key and m_buyTag is the box it belongs to.
// The request therefore names m_buyTag and not the tapped id, while m_currentId stays on the key.
void CCBPageHomeBag::checkKey(int keyId) {
    const PropConfig* key = PropConfig::getByTag(keyId);
    m_buyTag = key ? key->bind : 0;
    if (m_buyTag > 0 && bagNumber(m_buyTag) > 0) return callOpenBox(m_buyTag);
    offerPurchase("no_box_title", "no_box_text", "no_box_page");
}

void CCBPageHomeBag::offerPurchase(const char* titleKey, const char* textKey, const char* pageKey) {
    auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->open(CCBPagePopupTip::kPageId));
    if (!box) return;
    box->addTextWithKey(titleKey, textKey);
    box->addBtnWithKey(pageKey, this, &CCBPageHomeBag::buyTagSelector);
}

void CCBPageHomeBag::buyTagSelector(engine::Node*) {
    if (m_buyTag > 0) PopupBuyManager::getInstance()->buyProp(m_buyTag, this, &CCBPageHomeBag::buyComplete);
}

// Runs after a purchase of m_buyTag. A row already shown re-reads its count; otherwise a row is
// added, but on the first tab only, because the materials tab does not list keys and boxes.
void CCBPageHomeBag::buyComplete(engine::Node*) {
    if (m_buyTag <= 0) return;
    if (rowOf(m_buyTag)) {
        updateItemCount(m_buyTag, false);
        return;
    }
    if (m_tab == kItemsTab && addHeldRow(m_buyTag)) relayout();
}

// The id is remembered before the row is made, so a later rebuild of the first tab shows it too.
// The new row is not laid out here: callers add as many as they need and then call relayout once.
bool CCBPageHomeBag::addHeldRow(int id) {
    if (heldCount(id) < 1) return false;
    rememberViewable(id);
    endRendererMode();
    CCBListItem* row = addItem(false);
    BagPropItemRenderer::fill(row, id, CCNode_Selector::Selector(this, &CCBPageHomeBag::propItemSelector),
                              CCNode_Selector::Selector(this, &CCBPageHomeBag::propIconSelector));
    return true;
}

// Looks for the id before appending it, so repeated calls leave one entry. initPropList reads the
// same list.
void CCBPageHomeBag::rememberViewable(int id) {
    for (const JsonView& entry : JsonView(m_viewStuffInfo).elements()) {
        if (entry.asInt() == id) return;
    }
    if (!m_viewStuffInfo.isArray()) m_viewStuffInfo = Json::Value(Json::arrayValue);
    m_viewStuffInfo.append(id);
}

void CCBPageHomeBag::relayout() { renderList(false); }

void CCBPageHomeBag::callOpenBox(int boxId) {
    if (m_sending) return;
    m_sending = true;
    Server::request("Warehouse", "openBox", {{"confId", std::to_string(boxId)}}, this,
                    &CCBPageHomeBag::Warehouse_openBoxHandler);
}

// Shares its reply handler with callOpenBox, because both replies carry rewards and both leave the
// used count to be read from the stores.
void CCBPageHomeBag::changeOldStuff(int id, int count) {
    if (m_sending) return;
    m_sending = true;
    Server::request("Warehouse", "exchange", {{"confId", std::to_string(id)}, {"number", std::to_string(count)}}, this,
                    &CCBPageHomeBag::Warehouse_openBoxHandler);
}

void CCBPageHomeBag::propIconSelector(engine::Node* sender) {
    // The patch test comes before the configuration lookup, so an id that passes it gets the patch
    // popup even when it also has a prop configuration.
    const int id = rowTag(sender);
    if (showsAsPatch(id)) {
        View::popup(kPatchPopup, PageData(id));
        return;
    }
    if (PropConfig* prop = PropConfig::getByTag(id)) View::popup(kPropPopup, PageData(prop));
}

// Packages are described by a small object made here from the language texts, with a name and a
// desc, instead of a configuration record.
void CCBPageHomeBag::packageIconSelector(engine::Node* sender) {
    const int id = rowTag(sender);
    Json::Value text;
    text["name"] = Lang::getName(id);
    text["desc"] = Lang::getString(std::to_string(id), "desc");
    View::popup(kPackagePopup, PageData(text));
}

void CCBPageHomeBag::packageItemSelector(engine::Node* sender) {
    setActiveItem(sender);
    m_currentId = rowTag(sender);
    if (m_sending) return;
    // The id sent comes from the data stored with the active row, which is why setActiveItem has
    // to run first. A row without data sends nothing, and m_sending stays false.
    const Json::Value* data = itemRequestData().get<Json::Value>();
    if (!data) return;
    m_sending = true;
    Server::request("Warehouse", "openPackage", {{"confId", JsonView(*data)["confId"].asString()}}, this,
                    &CCBPageHomeBag::Warehouse_openPackageHandler);
    endRendererMode();
}

// --- the replies ----------------------------------------------------------------------------------

void CCBPageHomeBag::Operator_Stone_openHandler(int code, JsonView reply) {
    // Released before the error test, here and in the two handlers below. A failed request would
    // otherwise leave the page refusing each later use.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    afterOpening(reply, false, true);
}

void CCBPageHomeBag::Warehouse_openPackageHandler(int code, JsonView reply) {
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    // The stored list is reduced before the row is, and only after a success, so a rebuild cannot
    // bring back the opened package.
    takePackage(m_currentId);
    afterOpening(reply, false, true);
}

void CCBPageHomeBag::Warehouse_openBoxHandler(int code, JsonView reply) {
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    afterOpening(reply, true, false);
}

// Brings the used rows up to date, then the rewarded ones. The stone and packages pass decrement
// and lose one from the badge; a package's count lives in m_packageInfo, which heldCount does not
// read. Boxes and exchanges re-read the stores instead.
void CCBPageHomeBag::afterOpening(JsonView reply, bool single, bool decrement) {
    endRendererMode();
    engine::RefPtr<BoxOpener> opener(BoxOpener::create(reply, single));
    bool emptied = updateItemCount(m_currentId, decrement) == 0;
    // Opening a box also uses its key, or the other way round, so the partner's row is re-read as
    // well. The call stands left of the || so that it runs even when the first row is already
    // gone.
    if (!decrement && m_buyTag > 0 && m_buyTag != m_currentId)
        emptied = updateItemCount(m_buyTag, false) == 0 || emptied;
    applyOpenResult(opener->getRewards(), emptied);
}

// Builds a new list instead of editing the one being walked. A package with number 2 is kept with
// 1, and one with number 1 falls to 0 and is left out.
void CCBPageHomeBag::takePackage(int id) {
    Json::Value left(Json::arrayValue);
    for (const JsonView& package : JsonView(m_packageInfo).elements()) {
        Json::Value kept = package.value();
        if (package["confId"].asInt() == id) kept["number"] = package["number"].asInt() - 1;
        if (JsonView(kept)["number"].asInt() > 0) left.append(kept);
    }
    m_packageInfo = left;
}

int CCBPageHomeBag::updateItemCount(int id, bool decrement) {
    CCBListItem* row = rowOf(id);
    if (!row) return 0;
    CCBUnitHead* head = row->getIcon();
    CCBUnitCountIcon* badge = head ? head->getCountIcon() : nullptr;
    // A badge showing 3 gives 2 with decrement. A row without a badge counts as 0, so decrement
    // gives -1 and the row is removed.
    const int count = decrement ? (badge ? badge->getCount() : 0) - 1 : heldCount(id);
    if (count < 1) {
        removeRow(row);
        return 0;
    }
    if (head) head->addCountIcon(count);
    return count;
}

// The list removes its active row only, so the given row is made active for the removal. The
// earlier active row is put back afterwards, unless it was the one removed; the reference keeps it
// alive in between.
void CCBPageHomeBag::removeRow(CCBListItem* row) {
    engine::RefPtr<CCBListItem> active(getActiveItem());
    setActiveItem(row);
    removeActiveListItem();
    setActiveItem(active.get() == row ? nullptr : active.get());
}

void CCBPageHomeBag::applyOpenResult(const AwardList& rewards, bool relayoutAsked) {
    bool added = false;
    for (const auto& award : rewards) {
        // Skips empty entries, amounts of 0 or less, and rewards that are not items, such as those
        // with no row in the bag.
        if (!award || award->number <= 0 || ObjectConfig::getTypeByTag(award->confId) != kItemKind) continue;
        const int id = award->confId;
        if (m_tab == kItemsTab) rememberViewable(id);
        if (rowOf(id)) {
            updateItemCount(id, false);
        } else if (m_tab == kItemsTab) {
            // addHeldRow stands first so that it runs for each new id, even after an earlier one
            // set added.
            added = addHeldRow(id) || added;
        }
    }
    // One layout pass covers both removed and added rows. If only counts changed, the rows keep
    // their places and nothing is laid out.
    if (relayoutAsked || added) relayout();
}
