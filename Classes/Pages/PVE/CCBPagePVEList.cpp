/*
 * Lists the stages of one campaign map and carries a tapped stage through a fight, a sweep or a
 * purchase of attempts. onCCBLoaded creates the list and initWithConf then fills it. A tap on a
 * stage first stores its row, record and config in the m_chosen members, and the reply handlers
 * work on those. Results go back into the map's record, from which addTableJourney rebuilds the
 * rows, as it also does on mission change events and on return to the page. The star reward has
 * its own row, request and handler.
 */
#include "Pages/PVE/CCBPagePVEList.h"

#include <string>

#include "Battle/BattleController.h"
#include "Battle/BattleModel.h"
#include "Battle/CCBLayerBattleDialog.h"
#include "Conf/GameConfig.h"
#include "Conf/PNMissionConfList.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Data/PveListModel.h"
#include "Data/VipPackModel.h"
#include "List/CCBListContainer.h"
#include "Pages/PVE/CampaignCounters.h"
#include "Pages/PVE/PVEListItemRenderer.h"
#include "Pages/PVE/PVEPowerItemRenderer.h"
#include "Panels/CCBMenuPanel.h"
#include "Popup/PopupBuyManager.h"
#include "Units/CCBUnitColorPopup.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/Event.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Leaves two decimal digits for the row in a stage tag, so tags stay distinct while a map has
// fewer than 100 rows.
constexpr int kStagesPerMap = 100;
constexpr int kMenuStatusPage = 400;
/// Over the list and its bars.
constexpr int kDialogZ = 100;
// The digit picture's glyphs fill most of their cell: at this cell height they stand inside the
// star bar's rim (22 high) and are still readable.
constexpr float kStarDigitHeight = 20;
// Every hero card, in the team and in reserve.
constexpr int kAllHeroes = 3, kByStar = 5, kDescending = 1;

}  // namespace

// Subscribes the page to mission changes for its whole life. A change event rebuilds the list; one
// that arrives before initWithConf finds no map record and does nothing.
CCBPagePVEList::CCBPagePVEList() : PageBase(kPageId) {
    m_isPageReady = false;
    setRendererMode(true);
    PNMissionData::getInstance()->addEventListener(PNMissionData::kMissionChangeEvent, this,
                                                   &CCBPagePVEList::addTableJourney);
}

// Must name the same event, object and method as the constructor, so that the registration does
// not outlive the page.
CCBPagePVEList::~CCBPagePVEList() {
    PNMissionData::getInstance()->removeEventListener(PNMissionData::kMissionChangeEvent, this,
                                                      &CCBPagePVEList::addTableJourney);
}

// The RefPtr holds the loaded page while it is cast, filled and handed to View. If the layout does
// not yield this class, the result is null and no page is opened.
PageBase* CCBPagePVEList::gallerySample() {
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(kPageId);
    auto* list = dynamic_cast<CCBPagePVEList*>(page.get());
    if (!list) return nullptr;
    list->initWithConf(PNMissionData::getInstance()->getCurrentMission());
    return View::toPage(list);
}

void CCBPagePVEList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("teamInfo", m_teamInfo);
    bind("emptybar", m_emptyBar);
    bind("taxnum", m_taxNum);
    bind("starLabel", m_starLabel);
    bind("taxLabel", m_taxLabel);
}

void CCBPagePVEList::onCCBLoaded() {
    if (engine::Label* stars = m_starLabel.get()) stars->setString(Lang::getString("310", "star_label"));
    if (engine::Label* tax = m_taxLabel.get()) tax->setString(Lang::getString("310", "tax_label"));
    // On a tall screen the header stays under the information bar and the list reaches down to the menu bar.
    fillTallScreen(this, kHeaderBottom);
    // The list is created before its row height is set and before initWithConf adds rows, because
    // both work on it.
    createList(this, getPageTouchPriority());
    // Stage rows are taller than the common row: the list spaces its rows by theirs.
    if (CCBListContainer* container = getListContainer()) container->setItemHeight(PVEPowerItemRenderer::slotHeight());
    CampaignCounters::m_currentMissonID = 0;
    if (CCBUnitTeamPointInfo* team = m_teamInfo.get()) team->setVisible(false);
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kMenuStatusPage);
    // Sends "pageReady310" once per page object, even if the layout is loaded into it again.
    if (!m_isPageReady) {
        m_isPageReady = true;
        Event::postWithFormat("pageReady%d", kPageId);
    }
}

// The record has to be fetched before the last two calls, since both return at once while
// m_missionInfo is null. A map missing from the table gets an empty title; a map without a record
// leaves the bar and the list untouched.
void CCBPagePVEList::initWithConf(int mapId) {
    m_mapId = mapId;
    const PNMissionConf* conf = PNMissionConfList::getInstance()->getMissionConfByID(mapId);
    configPageTitle(m_title.get(), conf ? conf->NAME : std::string(), Lang::getPageBundle(kPageId));
    m_missionInfo = PNMissionData::getInstance()->getMissionInfoByConfID(mapId);
    showStars();
    addTableJourney(nullptr);
}

// The star bar and its count over the frame "emptybar", and the map's tax.
void CCBPagePVEList::showStars() {
    PNMissionInfo* info = m_missionInfo.get();
    engine::Sprite* frame = m_emptyBar.get();
    if (!info || !frame) return;
    const engine::Size size = frame->getContentSize();
    const engine::Vec2 middle{size.width * 0.5f, size.height * 0.5f};
    // The bar is built on the first call and belongs to the frame as its child; the page keeps
    // only a weak pointer. Later calls just move its percentage.
    if (!m_starBar) {
        engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(kStarBar));
        // Midpoint and change rate together make the bar grow along its width only, from the left
        // end.
        bar->setMidpoint({0, 0});
        bar->setBarChangeRate({1, 0});
        bar->setPosition(middle);
        frame->addChild(bar, 1);
        m_starBar = bar;
    }
    // 45 of 60 stars give 45 * 100 / 60 = 75. A map whose maximum is 0 shows an empty bar instead
    // of dividing by zero.
    m_starBar->setPercentage(info->maxStar > 0 ? static_cast<float>(info->currStar) * 100.f / info->maxStar : 0);
    // The count is built anew for each pair of numbers, so the old label is found by its tag and
    // removed first; otherwise the counts would pile up on each other.
    if (frame->getChildByTag(kStarLabelTag)) frame->removeChildByTag(kStarLabelTag);
    engine::LabelAtlas* label = CCLabelAtlasUtil::progressAtlas(info->currStar, info->maxStar);
    // A picture 40 high is scaled by 20 / 40 = 0.5. A label without height keeps its scale, which
    // avoids a division by zero.
    if (const float own = label->getContentSize().height; own > 0) label->setScale(kStarDigitHeight / own);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(middle);
    frame->addChild(label, 2, kStarLabelTag);
    if (engine::Label* tax = m_taxNum.get()) tax->setString(std::to_string(info->cash));
}

// --- the list ------------------------------------------------------------------------------------

void CCBPagePVEList::addTableJourney(QxEvent*) {
    PNMissionInfo* info = m_missionInfo.get();
    if (!info) return;
    resetListItems();
    if (CCBUnitTeamPointInfo* team = m_teamInfo.get()) team->render();
    const int count = static_cast<int>(info->copies.size());
    // With 3 of 10 stages cleared this shows 5 rows: the three cleared, the next one and one
    // beyond it. With 9 or 10 cleared, the stage count caps it at 10.
    const int shown = info->achieve + 2 < count ? info->achieve + 2 : count;
    CampaignCounters::m_currentMissonID = 0;
    // Map 7 with 3 stages cleared gives 7 * 100 + 3 + 1 = 704. The map number is the store's
    // current mission, not m_mapId.
    const int currentTag = PNMissionData::getInstance()->getCurrentMission() * kStagesPerMap + info->achieve + 1;
    bool allFull = true;
    // Holds a reference to each renderer until it joins the list.
    std::vector<engine::RefPtr<PVEListItemRenderer>> gates;
    for (int i = shown - 1; i >= 0; --i) {
        PNCopyInfo* copy = info->copies[static_cast<std::size_t>(i)].get();
        // A fight or sweep raised the run count on its row only. Here the new count goes into the
        // stage's record before the new row is made from it. Clearing m_pendingTimes makes this
        // happen once; if the stage is not among the shown rows, the count stays pending.
        if (m_pendingTimes > 0 && copy->confId == m_pendingGate) {
            copy->enter = m_pendingTimes;
            m_pendingTimes = 0;
        }
        PVEListItemRenderer* renderer = PVEListItemRenderer::create(copy->confId, copy);
        renderer->setCurrentTag(currentTag);
        renderer->setPage(this);
        // A stage that is not open gets no selector from here. Among open ones, 5 stars still
        // leads to a fight; a sweep takes 6 or more.
        if (copy->open == 1) {
            renderer->setSelector(copy->star > kFullStar
                                      ? CCNode_Selector::Selector(this, &CCBPagePVEList::item_exploreSelector)
                                      : CCNode_Selector::Selector(this, &CCBPagePVEList::item_fightSelector));
        }
        allFull = allFull && copy->star > kFullStar;
        gates.emplace_back(renderer);
    }
    // Here every stage is in the shown range, so allFull speaks for the whole map. While stages
    // are left to clear it covers only the shown rows and is not used.
    if (info->achieve == count) {
        PowerRewardState state = PowerRewardState::notEarned;
        if (allFull) {
            // Either sign is enough: the page's own flag from a claim made here, or the value 2 in
            // the map's record.
            state = m_starAwardTaken || info->starAward == 2 ? PowerRewardState::taken : PowerRewardState::ready;
        }
        PVEPowerItemRenderer* reward = PVEPowerItemRenderer::create(state);
        reward->setPage(this);
        reward->setSelector(CCNode_Selector::Selector(this, &CCBPagePVEList::poweraward));
        addRenderer(reward);
    }
    for (auto& gate : gates) addRenderer(gate.get());
    renderList();
}

void CCBPagePVEList::statisticsHeroCount() {
    m_heroCount =
        static_cast<int>(PNAllHeroData::getInstance()->getHerosByCondition(kAllHeroes, kByStar, kDescending, 0).size());
}

// Refreshes the hero count because checkRoom only compares m_heroCount and does not count itself.
// A node that is not a stage row clears the row, record and config, which both stage selectors
// test before they go on.
void CCBPagePVEList::chooseRow(engine::Node* row) {
    statisticsHeroCount();
    m_chosenRow = dynamic_cast<CCBListItemPVE*>(row);
    m_pendingGate = row ? row->getTag() : -1;
    m_chosenCopy = m_chosenRow ? m_chosenRow->getCopyInfo() : nullptr;
    m_chosenConfig = m_chosenRow ? m_chosenRow->getCopyConfig() : nullptr;
}

// No fight without stamina or without room for a won hero card.
bool CCBPagePVEList::checkRoom() {
    // Having exactly kMinPower is enough: 4 is refused, 5 passes.
    if (PNUserData::getInstance()->getTotalPower() < kMinPower) {
        MessageBox::open("no_power_title", "no_power_text",
                         {MessageBox::calling("no_power_buy", this, &CCBPagePVEList::noPowerPopup_buyBtnSelector),
                          MessageBox::toPage("no_power_page", kArenaPage)});
        return false;
    }
    // Refuses at the limit itself: with room for 50 cards, 50 cards already block the fight and 49
    // do not.
    if (m_heroCount >= VipPackModel::getInstance()->getMaxBagCardNum()) {
        MessageBox::open("hero_full_title", "hero_full_fight_text",
                         {MessageBox::toPage("hero_full_page", kHeroListPage)});
        return false;
    }
    return true;
}

void CCBPagePVEList::item_fightSelector(engine::Node* row) {
    chooseRow(row);
    if (!m_chosenRow || !m_chosenConfig || !m_chosenCopy) return;
    if (!checkRoom()) return;
    m_fightGate = m_chosenConfig->tag;
    // Set only once the fight may go ahead, so a refused tap leaves the counter at its earlier
    // value.
    CampaignCounters::m_enterMissonID = m_fightGate;
    checkDialog();
}

// A boss stage may open with its story dialogue; the fight starts when the last line has gone.
void CCBPagePVEList::checkDialog() {
    // If the player's boss dialogue setting is off, the stage has no dialogue or none can be
    // created, control falls through and the fight starts at once.
    if (PNUserData::getInstance()->getBossDialog() && CCBLayerBattleDialog::exist(m_fightGate)) {
        if (CCBLayerBattleDialog* dialog =
                CCBLayerBattleDialog::create(m_fightGate, this, &CCBPagePVEList::dialogSelector)) {
            addChild(dialog, kDialogZ);
            return;
        }
    }
    toBattle();
}

void CCBPagePVEList::dialogSelector(engine::Node*) { toBattle(); }

// Reached directly from checkDialog or through dialogSelector after a dialogue. It sends
// m_fightGate, which item_fightSelector must have set by then.
void CCBPagePVEList::toBattle() {
    BattleController::getInstance()->fight(BattleTypes::kCampaign, "Pve", "fighting", {{"gateConfId", m_fightGate}},
                                           this, &CCBPagePVEList::Pve_fightingHandler);
}

// Takes over just the fields the reply carries, so a partial reply leaves the other values in the
// model as they were.
void CCBPagePVEList::copyVip(JsonView reply) {
    const JsonView vip = reply["vip"];
    PveListModel* model = PveListModel::getInstance();
    if (vip["mcash"]) model->setVipCash(vip["mcash"].asInt());
    if (vip["haveBuyPlayNumber"]) model->setVipTime(vip["haveBuyPlayNumber"].asInt());
    if (vip["maxNumber"]) model->setVipMaxTime(vip["maxNumber"].asInt());
    if (vip["nextLevelMaxNumber"]) model->setVipNextMaxTime(vip["nextLevelMaxNumber"].asInt());
    if (vip["canBuyNumber"]) model->setVipCanBuyTime(vip["canBuyNumber"].asInt());
}

void CCBPagePVEList::Pve_fightingHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Comes before the row update below, which reads the VIP count from the model that copyVip
    // fills.
    copyVip(reply);
    CCBListItemPVE* row = m_chosenRow.get();
    if (BattleController::getInstance()->isWin() && row && row->getLimitTimes()) {
        row->setTimes(row->getTimes() + 1, PveListModel::getInstance()->getVipTime());
        m_pendingTimes = row->getTimes();
    }
    const PNMissionConf* conf = PNMissionConfList::getInstance()->getMissionConfByID(m_mapId);
    // The first win on the map's last stage records this map as newly unlocked, which the map
    // buttons read to choose their unlock animation. The test needs the old star count of 0, so it
    // has to run before the stars are updated below.
    if (conf && !conf->COPIES.empty() && conf->COPIES.back() == m_fightGate &&
        reply["fightInfo"]["isWin"].asInt() == 1 && m_chosenCopy && m_chosenCopy->star == 0) {
        PNMissionData::getInstance()->setNewlyUnlocked(m_mapId);
    }
    m_lastStar = reply["star"].asInt();
    // Without map data only the stage's stars are raised: a result of 4 after an earlier 6 changes
    // nothing and causes no rebuild. With map data the store takes the reply, and the list is
    // rebuilt through the change event the page listens to.
    if (!reply["mapsInfo"]) {
        if (m_chosenCopy && m_lastStar > m_chosenCopy->star) {
            m_chosenCopy->star = m_lastStar;
            addTableJourney(nullptr);
        }
    } else {
        PNMissionData::getInstance()->getMissionDatabyJson(reply["mapsInfo"]);
    }
    m_fairyPending = reply["fairyCoaching"].asInt() == 1;
    // A reply without the map's star totals leaves them as they were.
    const JsonView stars = reply["pveStar"];
    // The totals arrive doubled compared with what is shown: 54 of 60 becomes 27 of 30. The
    // integer division drops an odd half.
    if (stars && m_missionInfo) {
        m_missionInfo->currStar = stars["currStar"].asInt() / 2;
        m_missionInfo->maxStar = stars["maxStar"].asInt() / 2;
        m_missionInfo->cash = stars["cash"].asInt();
        showStars();
    }
}

// --- sweeps and bought attempts ------------------------------------------------------------------

void CCBPagePVEList::item_exploreSelector(engine::Node* row) {
    chooseRow(row);
    // Cleared even when the tap then leads to the purchase or is refused, unlike the fight
    // counter, which waits for the checks.
    CampaignCounters::m_enterMissonID = 0;
    if (!m_chosenRow || !m_chosenConfig || !m_chosenCopy) return;
    m_chosenTag = m_chosenConfig->tag;
    const int limit = m_chosenConfig->times;
    // With a limit of 3 and vipEnter at 1, four runs are open; the next tap asks for the VIP
    // status instead of sweeping. A limit of 0 means the runs are not counted.
    if (limit > 0 && m_chosenRow->getTimes() >= limit + m_chosenCopy->vipEnter) {
        Server::request("Pve", "getVipStatus", {{"gateConfId", m_chosenTag}}, this,
                        &CCBPagePVEList::Pve_getVipStatusHandler);
        return;
    }
    if (!checkRoom()) return;
    Server::request("Pve", "fighting", {{"gateConfId", m_chosenTag}, {"isRaids", "1"}}, this,
                    &CCBPagePVEList::Pve_fightingExploerHandler);
}

void CCBPagePVEList::Pve_fightingExploerHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    copyVip(reply);
    // The count goes on the row now and into the stage's record at the next rebuild, which
    // reactivate does when the player returns from the victory page.
    if (CCBListItemPVE* row = m_chosenRow.get(); row && row->getLimitTimes()) {
        row->setTimes(row->getTimes() + 1, 0);
        m_pendingTimes = row->getTimes();
    }
    m_fairyPending = reply["fairyCoaching"].asInt() == 1;
    // A sweep goes straight from the reply to the result: the model built here is what the victory
    // page receives.
    engine::RefPtr<BattleModel> model(BattleModel::createWithValue(BattleTypes::kCampaign, reply));
    View::toPage(kVictoryPage, PageData(model));
}

// Decides whether a used-up stage can get another attempt. When the purchases have reached their
// maximum, only a prompt appears; otherwise the purchase popup opens with the price and count that
// copyVip has just stored.
void CCBPagePVEList::Pve_getVipStatusHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    copyVip(reply);
    PveListModel* model = PveListModel::getInstance();
    const int vipLevel = PNUserData::getInstance()->getVipLevel();
    if (model->getVipTime() >= model->getVipMaxTime()) {
        // Levels up to 9 get the text that names the next level and its maximum; from 10 on the
        // other text is taken.
        const char* key = vipLevel > kTopVipWithNext ? "maxviptip" : "viptip";
        return View::prompt(Lang::format(getLang(key), vipLevel + 1, model->getVipNextMaxTime()));
    }
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(PopupManager::getInstance()->open(kBuyTimesPopup));
    if (!popup) {
        engine::logMissing("stage list: no attempt-purchase popup");
        return;
    }
    m_buyPopup = popup;
    // The two texts take different arguments: two values at the top levels, four where a next
    // level is named.
    const std::string desc = vipLevel > kTopVipWithNext
                                 ? Lang::format(getLang("explore_maxdec"), vipLevel, model->getVipCanBuyTime())
                                 : Lang::format(getLang("explore_dec"), vipLevel, model->getVipCanBuyTime(),
                                                vipLevel + 1, model->getVipNextMaxTime());
    popup->initPopup(getLang("explore_title"), getLang("explore_name"), desc, static_cast<float>(model->getVipCash()),
                     kAttemptIcon, model->getVipTime() + 1, -1,
                     CCNode_Selector::Selector(this, &CCBPagePVEList::popupBuybitBtnSelector), false);
}

// Only sends the request. The popup stays open until the server confirms, so a failed purchase
// leaves it on screen.
void CCBPagePVEList::popupBuybitBtnSelector(engine::Node*) {
    if (!m_chosenConfig) return;
    Server::request("Pve", "buyPlayNumber", {{"gateConfId", m_chosenConfig->tag}}, this,
                    &CCBPagePVEList::Pve_buyPlayNumberHandler);
}

void CCBPagePVEList::Pve_buyPlayNumberHandler(int code, JsonView) {
    if (!Server::succeeded(code)) return View::error(code);
    if (CCBPagePopupBuy* popup = m_buyPopup.get()) popup->closePopup();
    // Drops the page's reference, so the closed popup is not kept alive until the next purchase.
    m_buyPopup.reset();
    PveListModel* model = PveListModel::getInstance();
    if (m_chosenCopy) m_chosenCopy->vipEnter = model->getVipTime();
    if (CCBListItemPVE* row = m_chosenRow.get()) {
        row->setTimes(row->getTimes(), model->getVipTime() + 1);
        row->setVipTimes(model->getVipTime());
    }
    addTableJourney(nullptr);
    PNUserData* user = PNUserData::getInstance();
    // The price is the one copyVip stored from an earlier reply; the body of this reply is not
    // read.
    user->spendGold(model->getVipCash());
    View::prompt(Lang::format(getLang("resetsec")));
}

// --- the star reward -----------------------------------------------------------------------------

void CCBPagePVEList::poweraward(engine::Node* row) {
    m_starRow = dynamic_cast<CCBListItem*>(row);
    Server::request("Pve", "getStarAward", {{"mapId", m_mapId}}, this, &CCBPagePVEList::Pve_getStarAwardHandler);
}

void CCBPagePVEList::Pve_getStarAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The player's stamina is taken from the reply's user data, while the movie's text uses the
    // separate gain under "delta".
    PNUserData::getInstance()->parsePowerInfo(reply["userInfo"]["powerInfo"]);
    QxAudioManager::playEffect(kCongratulation, false);
    ReceiveMovie* movie = ReceiveMovie::createWithTwoBtnSelector(
        engine::Sprite::create(kPowerIcon), Lang::format(getLang("power"), reply["delta"]["power"].asInt()),
        Lang::btnConfirm(), CCNode_Selector::Selector(this, &CCBPagePVEList::receiveMovie_btnSelector), "",
        CCNode_Selector::Selector(), CCNode_Selector::Selector(), false, false);
    if (movie) QxTopLayer::getInstance()->addChild(movie);
    if (CCBListItem* row = m_starRow.get()) {
        row->addState(getLang("list_state"));
        // The shine belongs to a reward that can still be claimed, so it goes as soon as the row
        // is marked.
        if (row->getChildByTag(PVEPowerItemRenderer::kShineTag)) row->removeChildByTag(PVEPowerItemRenderer::kShineTag);
    }
    // The flag and the record are both set, so later rebuilds show the reward as taken.
    m_starAwardTaken = true;
    if (m_missionInfo) m_missionInfo->starAward = 2;
}

void CCBPagePVEList::receiveMovie_btnSelector(engine::Node*) {
    // Only the movie goes: the spinner and other presentations stay on the top layer.
    if (ReceiveMovie* movie = ReceiveMovie::currentInstance()) movie->removeFromParent(true);
}

// --- coming back ---------------------------------------------------------------------------------

void CCBPagePVEList::reactivate() {
    addTableJourney(nullptr);
    if (!m_fairyPending) return;
    // Cleared before the popup opens, so one reply gives at most one hint, even if no popup can be
    // made.
    m_fairyPending = false;
    QxAudioManager::playEffect(kCongratulation, false);
    CCBUnitColorPopup* popup = PopupManager::getInstance()->openColorPopup(
        true, Lang::getString("CCBUnitColorPopup", "310_btn_get"), kCalabash, -1, kLuckFont,
        Lang::getString("CCBUnitColorPopup", "310_text_exp"), kLuckCard);
    if (!popup) return;
    popup->reverseImgScale();
    popup->setBtnSelector(this, &CCBPagePVEList::luckTeachSelector);
}

// Below the level at which the fortune page opens, the button only names the level needed;
// reaching exactly that level is enough.
void CCBPagePVEList::luckTeachSelector(engine::Node*) {
    const int needed = GameConfig::pageOpenLevel(kFortunePage);
    if (PNUserData::getInstance()->getLv() < needed) return View::prompt(Lang::format(getLang("open_box"), needed));
    View::toPage(kFairyPage);
}

void CCBPagePVEList::noPowerPopup_buyBtnSelector(engine::Node*) { PopupBuyManager::getInstance()->buyPower(false); }

// Needs no chosen stage: when the dialogue ends, petDialogSelector leaves for the map page.
void CCBPagePVEList::showPetDialog() {
    if (CCBLayerBattleDialog* dialog = CCBLayerBattleDialog::create(CCBLayerBattleDialog::kPetDialogId, this,
                                                                    &CCBPagePVEList::petDialogSelector)) {
        addChild(dialog, kDialogZ);
    }
}

void CCBPagePVEList::petDialogSelector(engine::Node*) { View::toPage(kMapPage); }

// The event goes out before the page is left, so listeners hear it while this page is still the
// current one.
void CCBPagePVEList::titleLeftBtnHandler(engine::Node*) {
    dispatchEvent(kUnlockEvent);
    View::back();
}
