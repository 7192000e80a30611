/*
 * Shows the player's heroes as rows, battle heroes above reserve ones, then empty slots up to the
 * bag's capacity and, if the server asks for it, a last row that opens one more slot. The first
 * reply stores capacity, price and countdown, partly in VipPackModel, and buildList makes the rows
 * from these and from PNAllHeroData. A new sort, mode, purchase or store event leads back to
 * buildList, which halts the countdown until the list container calls tickStarter. The flag
 * m_sending is shared by the culture request and the slot purchases, so one blocks the other.
 */
#include "Pages/Cards/CCBPageCardsHeroList.h"

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "List/PNScrollView.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Popup/CCBPagePopupDevilCDTime.h"
#include "Popup/CCBPagePopupHero.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/Animation.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

namespace {

// Added to the tapped tab's tag to get the store's sort kind: tag 1 gives 5, tag 2 gives 6.
constexpr int kSortOffset = 4;
constexpr int kDescending = 1;
constexpr engine::Color3B kStrokeColour{43, 26, 18};
constexpr float kStrokeWidth = 1.5f;
constexpr const char* kPulseReward = "p40_pvp/icon_pvp_reward_2.png";
constexpr const char* kTurningReward = "p40_pvp/icon_pvp_reward_1.png";
constexpr float kRewardScale = 0.5f;
/// The button's background picture, whose centre the lights share.
constexpr int kButtonFaceTag = 1;
constexpr float kPulseScale = 0.7f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kTurnSeconds = 6.0f;
constexpr const char* kLight = "p31_battle/fight_light.png";
constexpr float kLightScale = 0.5f;
// Equals the nine unlock frames of 0.2 s plus the 0.4 s hold, so the light and the unlock picture
// leave the screen together; change these values as a set.
constexpr float kLightSeconds = 2.2f;
constexpr float kLightTurn = 90.0f;
constexpr int kUnlockFrameCount = 9;
constexpr float kUnlockFrameSeconds = 0.2f;
constexpr float kUnlockHold = 0.4f;
constexpr const char* kHeroValueBundle = "CCBUnitHeroValue";
constexpr const char* kUpgradeBundle = "211";

// Yields null for a null sender, a node that is no list row, or a row with another renderer, so
// callers need to test only the result.
HeroListItemRenderer* rendererOf(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    return row ? dynamic_cast<HeroListItemRenderer*>(row->getRenderer()) : nullptr;
}

}  // namespace

// The listener lets a change of the battle heroes rebuild the list, and the sheet has to be loaded
// before playOpened asks for its frames.
CCBPageCardsHeroList::CCBPageCardsHeroList() : PageBase(kPageId) {
    setRendererMode(true);
    PNAllHeroData::getInstance()->addEventListener(PNAllHeroData::kBattleHeroEvent, this,
                                                   &CCBPageCardsHeroList::rebuild);
    engine::SpriteFrameCache::get().addSpriteFramesWithFile(kUnlockSheet);
}

CCBPageCardsHeroList::~CCBPageCardsHeroList() {
    // Must name the same event, target and method as the constructor's registration.
    PNAllHeroData::getInstance()->removeEventListener(PNAllHeroData::kBattleHeroEvent, this,
                                                      &CCBPageCardsHeroList::rebuild);
    // The unlock frames the page added are its own to give back; an animation still playing on
    // the top layer holds its frames itself.
    engine::SpriteFrameCache::get().removeSpriteFramesFromFile(kUnlockSheet);
}

void CCBPageCardsHeroList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("sortRadio", m_sortRadio);
    bind("title", m_title);
    bind("sellBtn", m_sellBtn);
    bind("upgrade", m_upgrade);
    bind("reloadBtn", m_reloadBtn);
    bind("keepBtn", m_keepBtn);
    bind("soulBtn", m_soulBtn);
    bind("scrollBtn", m_scrollBtn);
    bind("cardBag", m_cardBag);
}

// The order matters: the button tags and the list must be ready before a tap or the server's reply
// can use them. No rows are made here; the first ones come with the reply.
void CCBPageCardsHeroList::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (CCBUnitPageTitle* title = m_title.get()) {
        if (CCBUnitButton* right = title->getRightBtn()) right->config(getLang("btn_Illustrations"));
    }
    auto configure = [this](CCBUnitButton* button, const char* key,
                            void (CCBPageCardsHeroList::*handler)(engine::Node*)) {
        // A button the layout did not bind is skipped, so the page still opens without it.
        if (!button) return;
        button->config(getLang(key), this, handler);
        if (engine::Label* label = button->getLabel()) label->enableStroke(kStrokeColour, kStrokeWidth);
    };
    configure(m_sellBtn.get(), "btn_sell", &CCBPageCardsHeroList::sellBtnSelector);
    configure(m_soulBtn.get(), "soulBtn", &CCBPageCardsHeroList::soulBtnSelector);
    configure(m_upgrade.get(), "upgrade", &CCBPageCardsHeroList::modeBtnSelector);
    configure(m_reloadBtn.get(), "reloadBtn", &CCBPageCardsHeroList::modeBtnSelector);
    configure(m_keepBtn.get(), "keepBtn", &CCBPageCardsHeroList::modeBtnSelector);
    // The three mode buttons share modeBtnSelector, which takes the new mode straight from the
    // tag.
    if (auto* b = m_upgrade.get()) b->setTag(HeroListItemRenderer::kUpgradeMode);
    if (auto* b = m_reloadBtn.get()) b->setTag(HeroListItemRenderer::kNirvanaMode);
    if (auto* b = m_keepBtn.get()) b->setTag(HeroListItemRenderer::kCultureMode);
    // Hidden because the capacity is still unknown; showBag reveals it.
    if (auto* bag = m_cardBag.get()) bag->setVisible(false);
    if (auto* tabs = m_sortRadio.get()) {
        tabs->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroList::sortRadioSelector));
        tabs->configItem(1, getLang("tab_1"), true);
        tabs->configItem(2, getLang("tab_2"));
        tabs->configItem(3, getLang("tab_3"));
        // The third tab is set up but not shown, which leaves two sort orders to choose from.
        tabs->setItemVisible(3, false);
    }
    if (CCBUnitButton* scroll = m_scrollBtn.get()) {
        scroll->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroList::scrollBtnSelector));
        // Stays hidden until the list container first calls tickStarter.
        scroll->setVisible(false);
        // The two lights belong to the button: they stand behind its face and show with it.
        const engine::Node* face = scroll->getChildByTag(kButtonFaceTag);
        // Without a face the lights fall back to the button's own origin.
        const engine::Vec2 centre = face ? face->getPosition() : engine::Vec2{};
        engine::Sprite* pulse = engine::Sprite::create(kPulseReward);
        pulse->setPosition(centre);
        pulse->setScale(kRewardScale);
        // One beat takes 0.4 s: 0.2 s growing from 0.5 to 0.7 and 0.2 s shrinking back, so the
        // loop repeats without a jump.
        pulse->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                     engine::ScaleTo::create(kPulseSeconds, kRewardScale))));
        scroll->addChild(pulse, -1);
        engine::Sprite* turning = engine::Sprite::create(kTurningReward);
        turning->setPosition(centre);
        turning->setScale(kRewardScale);
        turning->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
        // Negative orders put both lights behind the face, the turning one behind the pulse at -1.
        scroll->addChild(turning, -2);
    }
    // Counted before the request goes out, since the reply handler's showBag prints this stored
    // number.
    m_cardCount = getCardCount();
    createList(this, getPageTouchPriority());
    // The container exists only after createList, so the selector cannot be set earlier.
    if (CCBListContainer* container = getListContainer()) {
        container->setContainerSelector(CCNode_Selector::Selector(this, &CCBPageCardsHeroList::tickStarter));
    }
    Server::request("Hero", "getCardBoxDetail", {}, this, &CCBPageCardsHeroList::Hero_getCardBoxDetailHandler);
}

// Asks the store for the same two lists that buildList shows, so the number matches the hero rows
// and leaves out the empty slots.
int CCBPageCardsHeroList::getCardCount() const {
    PNAllHeroData* store = PNAllHeroData::getInstance();
    return static_cast<int>(store->getHerosByCondition(PNAllHeroData::kListBattle, m_sortKind, kDescending, 0).size() +
                            store->getHerosByCondition(PNAllHeroData::kListReserve, m_sortKind, kDescending, 0).size());
}

void CCBPageCardsHeroList::showBag() {
    if (auto* bag = m_cardBag.get()) {
        bag->setVisible(true);
        // With 12 heroes and room for 40 this reads "12 / 40".
        bag->setString(Lang::format("%d / %d", m_cardCount, m_capacity));
    }
}

void CCBPageCardsHeroList::Hero_getCardBoxDetailHandler(int code, JsonView reply) {
    // On failure nothing has been stored yet: the bag count stays hidden and this handler builds
    // no rows.
    if (!Server::succeeded(code)) return View::error(code);
    m_capacity = reply["boxMaxNumber"].asInt();
    m_countdown = reply["remainTime"].asInt();
    m_price = reply["needMcash"].asInt();
    m_nowCount = reply["vipInfo"]["nowCanOpenNumber"].asInt();
    m_nextCount = reply["vipInfo"]["nextCanOpenNumber"].asInt();
    m_bought = reply["vipInfo"]["haveBuyNumber"].asInt();
    VipPackModel* vip = VipPackModel::getInstance();
    // buildList reads the capacity and the lock flag from this model and not from the page, so
    // both must be set before it runs.
    vip->setMaxBagCardNum(m_capacity);
    vip->setIsShowLock(reply["isShowLock"].asInt() == 1);
    vip->setVipTip(reply["vipTip"].asString());
    showBag();
    buildList();
}

// --- the list ---------------------------------------------------------------------------------------

void CCBPageCardsHeroList::rebuild(QxEvent*) { buildList(); }

// Throws all rows away and makes them anew, so a pointer to a row must not be kept across a call.
// Rows are added in display order, because m_openSlotIndex relies on their positions.
void CCBPageCardsHeroList::buildList() {
    stopTick();  // the countdown waits until the last row is built again
    resetListItems();
    // The old index belongs to the rows just dropped; -1 makes openSlotRow return null until a new
    // slot row is added.
    m_openSlotIndex = -1;
    PNAllHeroData* store = PNAllHeroData::getInstance();
    HeroList heroes = store->getHerosByCondition(PNAllHeroData::kListBattle, m_sortKind, kDescending, 0);
    // Reserve heroes are appended after the battle heroes and not merged with them, so the chosen
    // sort works within each group.
    for (auto& hero : store->getHerosByCondition(PNAllHeroData::kListReserve, m_sortKind, kDescending, 0))
        heroes.push_back(hero);
    const int n = static_cast<int>(heroes.size());
    const int cap = VipPackModel::getInstance()->getMaxBagCardNum();
    const bool showLock = VipPackModel::getInstance()->getIsShowLock();
    for (const auto& hero : heroes) {
        auto* row = HeroListItemRenderer::create(hero->hId);
        row->setItemType(HeroListItemRenderer::kHeroRow);
        // Rows take the mode at creation, which is why a change of mode needs a rebuild.
        row->setItemKind(m_mode);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsHeroList::rowActionSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsHeroList::iconSelector));
        addRenderer(row);
    }
    // Fills up to the capacity: 12 heroes with room for 20 add 8 empty rows. With as many heroes
    // as slots, or more, the loop adds none.
    for (int i = n; i < cap; ++i) {
        auto* row = HeroListItemRenderer::create(0);
        row->setItemType(HeroListItemRenderer::kEmptySlot);
        addRenderer(row);
    }
    if (showLock) {
        const int vip = PNUserData::getInstance()->getVipLevel();
        auto* row = HeroListItemRenderer::create(0);
        row->setItemType(HeroListItemRenderer::kOpenSlot);
        row->setCash(m_price);
        row->setCurrentVip(vip);
        row->setNextVip(vip + 1);
        row->setCurrentTime(m_nowCount);
        row->setNextTime(m_nextCount);
        row->setTime(m_countdown);
        row->setSelector(this, &CCBPageCardsHeroList::openSlotSelector);
        // Taken before the row is added, so the present size is the index it will get: after 20
        // rows the slot row is number 20.
        m_openSlotIndex = static_cast<int>(getRenderers().size());
        addRenderer(row);
    }
    renderList();
}

// Finds the row by index at each call, since rebuilding replaces the row objects. Null means that
// no slot row is present, and callers must expect it.
HeroListItemRenderer* CCBPageCardsHeroList::openSlotRow() const {
    if (m_openSlotIndex < 0 || m_openSlotIndex >= static_cast<int>(getRenderers().size())) return nullptr;
    return dynamic_cast<HeroListItemRenderer*>(getRenderers()[m_openSlotIndex].get());
}

void CCBPageCardsHeroList::reactivate() {
    // Recounts first, because showBag prints the stored number and does not ask the store.
    m_cardCount = getCardCount();
    showBag();
    buildList();
}

// --- the countdown ----------------------------------------------------------------------------------

void CCBPageCardsHeroList::tickStarter(engine::Node*) {
    // Runs when called by the list container, and also directly with null from handlers that
    // stopped the countdown but stay on the page. The button is shown before the checks below, so
    // it appears even when there is nothing to count down.
    if (auto* scroll = m_scrollBtn.get()) scroll->setVisible(true);
    // Nothing is scheduled without a slot row or remaining time, and m_ticking keeps a repeated
    // call from scheduling the tick twice.
    if (!VipPackModel::getInstance()->getIsShowLock() || m_countdown <= 0 || m_ticking) return;
    m_ticking = true;
    schedule(&CCBPageCardsHeroList::tick, kTickSeconds);
}

void CCBPageCardsHeroList::stopTick() {
    // m_ticking mirrors the schedule, so handlers may call this freely, whether or not a countdown
    // runs.
    if (!m_ticking) return;
    m_ticking = false;
    unschedule(&CCBPageCardsHeroList::tick);
}

// Each call takes one off the countdown. From 2 the row shows 1, then 0, and the tick ends; from
// then on openSlotSelector treats the slot as free.
void CCBPageCardsHeroList::tick(float) {
    if (m_countdown > 0) --m_countdown;
    if (HeroListItemRenderer* row = openSlotRow()) row->showTime(m_countdown);
    // Checked after the row is updated, so the final 0 is still drawn.
    if (m_countdown < 1) stopTick();
}

// --- buttons ----------------------------------------------------------------------------------------

void CCBPageCardsHeroList::titleRightBtnHandler(engine::Node*) {
    stopTick();
    View::toPage(kCataloguePage);
}

void CCBPageCardsHeroList::sellBtnSelector(engine::Node*) {
    stopTick();
    View::toPage(kSalePage);
}

void CCBPageCardsHeroList::soulBtnSelector(engine::Node*) {
    stopTick();
    View::toPage(kSoulPage);
}

void CCBPageCardsHeroList::setItemKind(int mode) {
    // Choosing the present mode again costs no rebuild.
    if (mode == m_mode) return;
    m_mode = mode;
    buildList();
}

void CCBPageCardsHeroList::modeBtnSelector(engine::Node* sender) {
    if (!sender) return;
    stopTick();
    // Without a rebuild the container would not restart the countdown stopped above, so it is
    // restarted by hand.
    if (sender->getTag() == m_mode) {
        tickStarter(nullptr);
        return;
    }
    setItemKind(sender->getTag());
}

void CCBPageCardsHeroList::sortRadioSelector(engine::Node* sender) {
    if (!sender) return;
    stopTick();
    m_sortKind = sender->getTag() + kSortOffset;
    buildList();
}

void CCBPageCardsHeroList::scrollBtnSelector(engine::Node*) {
    PNScrollView* view = getScrollView();
    engine::Node* area = getChildByTag(kListAreaTag);
    // Moves the list to a fixed offset of a quarter of the area's height, for example 200 for an
    // area 800 high, wherever it stood before.
    if (view && area) view->setContentOffset({0, area->getContentSize().height / 4}, true);
}

// One handler serves the action button of every hero row; m_mode decides whether it upgrades,
// opens the nirvana page or asks for culture data. A sender without a hero is ignored before the
// countdown is touched.
void CCBPageCardsHeroList::rowActionSelector(engine::Node* sender) {
    HeroListItemRenderer* renderer = rendererOf(sender);
    PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    stopTick();
    if (m_mode == HeroListItemRenderer::kUpgradeMode) {
        const HeroConfig* config = HeroConfig::getByTag(hero->confId);
        // The level limit depends on the hero's star. If no config is found the check is passed
        // over and the upgrade page opens.
        if (config && hero->level == ObjectConfig::heroMaxLv(config->star)) {
            tickStarter(nullptr);
            return View::prompt(Lang::getString(kUpgradeBundle, "alert_maxLv"));
        }
        auto* page = dynamic_cast<CCBCardUpgradePage*>(PNCCBLoader::loadPage(kUpgradePage));
        if (!page) return;
        // The page receives its hero before it is shown.
        page->initWithHero(hero);
        View::toPage(page);
    } else if (m_mode == HeroListItemRenderer::kNirvanaMode) {
        View::toPage(kNirvanaPage, PageData(hero->hId));
    } else if (m_mode == HeroListItemRenderer::kCultureMode && !m_sending) {
        // The culture page is opened later, in the reply handler, and without page data, unlike
        // the nirvana page, which is handed the hero's id.
        PNUserData::getInstance()->currentHero = hero;
        m_sending = true;
        Server::request("Hero", "getRefiningCount", {{"hId", Lang::formatInt(hero->hId)}}, this,
                        &CCBPageCardsHeroList::Hero_getRefiningCountHandler);
    }
}

void CCBPageCardsHeroList::Hero_getRefiningCountHandler(int code, JsonView reply) {
    // Cleared before the result is looked at, so a failed request does not leave culture and slot
    // buying blocked.
    m_sending = false;
    if (!Server::succeeded(code)) {
        // The player stays on this page, so the countdown stopped by the tap has to go on.
        tickStarter(nullptr);
        return View::error(code);
    }
    // Stored before the page change, so the count is in place when the culture page loads.
    PNUserData::getInstance()->refiningCount = reply["refiningCount"].asInt();
    View::toPage(kCulturePage);
}

void CCBPageCardsHeroList::iconSelector(engine::Node* sender) {
    HeroListItemRenderer* renderer = rendererOf(sender);
    PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    // Remembers the tapped row, because heroLockChanged finds it through getActiveItem and ignores
    // its sender.
    setActiveItem(sender);
    CCBPagePopupHero::openFor(hero, CCNode_Selector::Selector(this, &CCBPageCardsHeroList::heroLockChanged));
}

void CCBPageCardsHeroList::heroLockChanged(engine::Node*) {
    CCBListItem* row = getActiveItem();
    HeroListItemRenderer* renderer = row ? rendererOf(row) : nullptr;
    const PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    // Sets the mark from the hero's present lock flag and does not toggle it, so a repeated call
    // ends in the same state.
    hero->lock ? row->addHeroLocked() : row->removeHeroLocked();
}

// --- one more slot ----------------------------------------------------------------------------------

void CCBPageCardsHeroList::openSlotSelector(engine::Node*) {
    if (m_sending) return;
    // Once the countdown is over the slot is free and is requested at once, with type 0 and no
    // popup. Before that the popup asks first, and type 1 goes out from buySlotSelector.
    if (m_countdown <= 0) {
        // Kept for the reply handler, which treats free and paid purchases differently.
        m_buyType = kFreeBuy;
        return sendBuy("0");
    }
    m_buyType = kPaidBuy;
    const int vip = PNUserData::getInstance()->getVipLevel();
    // Above the last level that has a next one to advertise, the text names only the present level
    // and its count.
    const std::string desc = vip > kTopVipForText ? getLangWithFormat("bag_maxdec", vip, m_nowCount)
                                                  : getLangWithFormat("bag_dec", vip, m_nowCount, vip + 1, m_nextCount);
    auto* box = dynamic_cast<CCBPagePopupDevilCDTime*>(PopupManager::getInstance()->open(kSlotPopup));
    if (!box) return;
    // The purchase about to be made is numbered one past those already bought: after 2 it is the
    // 3rd.
    box->initPopup(getLang("bag_title"), getLang("bag_name"), desc, static_cast<float>(m_price), kSlotIcon,
                   m_bought + 1, -1, CCNode_Selector::Selector(this, &CCBPageCardsHeroList::buySlotSelector), false);
}

void CCBPageCardsHeroList::buySlotSelector(engine::Node*) {
    // Tested again, since time passes between opening the popup and confirming it.
    if (m_sending) return;
    stopTick();
    sendBuy("1");
}

void CCBPageCardsHeroList::sendBuy(const char* type) {
    // Callers test the flag themselves; this only raises it, and the reply handler lowers it.
    m_sending = true;
    Server::request("Market_Store", "buyCardBox", {{"type", type}}, this,
                    &CCBPageCardsHeroList::Market_Store_buyCardBoxHandler);
}

void CCBPageCardsHeroList::Market_Store_buyCardBoxHandler(int code, JsonView reply) {
    m_sending = false;
    if (!Server::succeeded(code)) {
        tickStarter(nullptr);
        return View::error(code);
    }
    // Only a paid purchase spends ingots and changes the price, the next level's count and the
    // number bought; after a free one the page keeps its earlier values.
    if (m_buyType == kPaidBuy) {
        PNUserData* user = PNUserData::getInstance();
        user->spendGold(reply["delta"]["mcash"].asDouble());
        m_price = reply["needMcash"].asInt();
        m_nextCount = reply["vipInfo"]["nextCanOpenNumber"].asInt();
        m_bought = reply["vipInfo"]["haveBuyNumber"].asInt();
    }
    m_nowCount = reply["vipInfo"]["nowCanOpenNumber"].asInt();
    VipPackModel* vip = VipPackModel::getInstance();
    vip->setIsShowLock(reply["isShowLock"].asInt() == 1);
    m_countdown = reply["remainTime"].asInt();
    m_capacity = reply["boxMaxNumber"].asInt();
    vip->setMaxBagCardNum(m_capacity);
    showBag();
    playOpened();
    // Comes after the model has the new capacity and lock flag, which decide the empty rows and
    // whether a slot row follows.
    buildList();
    // A free purchase opened no popup, so there is none to close.
    if (m_buyType == kPaidBuy) View::closePopup();
}

void CCBPageCardsHeroList::playOpened() {
    // The effect lives on the top layer and not on this page, so it keeps playing while the list
    // is rebuilt. Both sprites remove themselves at the end of their actions.
    engine::Node* top = QxTopLayer::getInstance();
    if (!top) return;
    const engine::Vec2 centre = View::designCenter();
    engine::Sprite* light = engine::Sprite::create(kLight);
    light->setScale(kLightScale);
    light->setPosition(centre);
    QxAudioManager::playEffect(kOpenSound);
    light->runAction(
        engine::Sequence::create(engine::RotateBy::create(kLightSeconds, kLightTurn), engine::RemoveSelf::create()));
    top->addChild(light);
    engine::Sprite* unlock = engine::Sprite::create();
    unlock->setPosition(centre);
    engine::Animation* frames = WkUtils::createAni(kUnlockFrames, 1, kUnlockFrameCount, kUnlockFrameSeconds);
    unlock->runAction(engine::Sequence::create(engine::Animate::create(frames), engine::DelayTime::create(kUnlockHold),
                                               engine::RemoveSelf::create()));
    top->addChild(unlock);
}
