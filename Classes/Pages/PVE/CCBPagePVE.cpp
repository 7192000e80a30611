/*
 * Runs the campaign map from the mission store's change event, which rebuilds the map buttons, and
 * from the server's replies about taxes. A tap on a button either asks for that map's tax, opens
 * its stage list or prompts. Tax replies credit the cash first and touch the screen effects only
 * while the page is running. Covers and the collect-all show live on the shared top layer, outside
 * this page's node tree, so the page tracks them and removes them itself on exit.
 */
#include "Pages/PVE/CCBPagePVE.h"

#include <string>

#include "Conf/PNMissionConfList.h"
#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "Pages/PVE/CCBPagePVEList.h"
#include "Panels/CCBInfoPanel.h"
#include "Panels/CCBMenuPanel.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "frame/Event.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Tile positions lie one page width apart, starting at half a page: 240, then 240 + 480 = 720, and
// so on.
constexpr float kTileXs[] = {240, 720, 1200, 1680, 2160, 2640};
constexpr float kTileY = 350;
constexpr float kArrowY = 400;
constexpr float kTipGap = 4;
constexpr int kTipZ = 5;
constexpr std::uint8_t kDimmerOpacity = 150;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseBig = 1.3f;
constexpr float kPulseSmall = 0.8f;
constexpr float kSpinSeconds = 6;
constexpr float kBagStart = 0.1f;
constexpr float kBagGrowSeconds = 0.4f;
constexpr float kBagSettleSeconds = 0.2f;
constexpr float kBagWait = 0.1f;
constexpr float kBagShow = 1.0f;
constexpr float kCoinStagger = 0.05f;
constexpr float kCoinSeconds = 0.3f;
constexpr int kCoinSpread = 20;
constexpr int kCoinFall = 50;
constexpr int kMissionChangeUnused = -1;

}  // namespace

// The ready flag stays false until the first map has been built. The listener is registered here,
// before init sends the list request, so no change caused by the reply is missed.
CCBPagePVE::CCBPagePVE() : PageBase(kPageId) {
    m_isPageReady = false;
    for (const char* sheet : kSheets) engine::SpriteFrameCache::get().addSpriteFramesWithFile(sheet);
    PNMissionData::getInstance()->addEventListener(PNMissionData::kMissionChangeEvent, this,
                                                   &CCBPagePVE::addCheckPoints);
}

// Mirrors the constructor: each sheet and the listener registered there are given back here, so
// the two have to be changed together.
CCBPagePVE::~CCBPagePVE() {
    m_mapButtons.clear();
    for (const char* sheet : kSheets) engine::SpriteFrameCache::get().removeSpriteFramesFromFile(sheet);
    PNMissionData::getInstance()->removeEventListener(PNMissionData::kMissionChangeEvent, this,
                                                      &CCBPagePVE::addCheckPoints);
}

// The scroller has to exist before the request goes out, because addCheckPoints uses it without a
// null check.
bool CCBPagePVE::init() {
    if (!PageBase::init()) return false;
    setTouchEnabled(true);
    buildScroller();
    Server::request("Pve", "getList", {}, this, &CCBPagePVE::Pve_getListHandler);
    return true;
}

// The arrows are children of the page, not of the scroller, so they stay in place while the map
// moves beneath them.
void CCBPagePVE::buildScroller() {
    m_scroller = PNListScrollView::create(0, kPages, kPageWidth, kScrollPriority, {kViewWidth, kViewHeight}, nullptr);
    m_scroller->setScrollDelegate(this);
    m_scroller->setDirection(engine::ScrollDirection::Horizontal);
    m_scroller->setPosition(0, kViewY);
    addChild(m_scroller.get());
    engine::Sprite* left = engine::Sprite::create(kArrow);
    left->setAnchorPoint({0, 0.5f});
    left->setPosition(0, kArrowY);
    addChild(left, 1);
    engine::Sprite* right = engine::Sprite::create(kArrow);
    right->setAnchorPoint({0, 0.5f});
    // The same picture serves both sides. Turned by 180 degrees about its left-middle anchor, it
    // reaches inwards from the right edge at 480.
    right->setRotation(180);
    right->setPosition(kViewWidth, kArrowY);
    addChild(right, 1);
}

void CCBPagePVE::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tax_btn", m_taxBtn);
    bind("taxtip", m_taxTip);
    bind("taxbg", m_taxBg);
    bind("taxicon", m_taxIcon);
}

void CCBPagePVE::onCCBLoaded() {
    if (CCBUnitButton* tax = m_taxBtn.get()) {
        // The button stays hidden until the list reply grants the privilege and showCollectAll
        // reveals it.
        tax->setVisible(false);
        if (engine::Label* caption = tax->getLabel()) caption->setString(Lang::getString("300", "tax_all"));
    }
    if (engine::Label* tip = m_taxTip.get()) {
        tip->setString(Lang::getString("300", "taxtip"));
        if (engine::Node* parent = tip->getParent()) parent->reorderChild(tip, kTipZ);
    }
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(400);
    // All three share the ground's middle.
    const float ground = m_taxBg ? m_taxBg->getContentSize().height : 0;
    if (engine::Label* tip = m_taxTip.get()) placeUnderInfoBar(tip, ground);
    if (engine::Sprite* bg = m_taxBg.get()) placeUnderInfoBar(bg, ground);
    if (engine::Sprite* icon = m_taxIcon.get()) placeUnderInfoBar(icon, ground);
    if (CCBUnitButton* tax = m_taxBtn.get()) placeUnderInfoBar(tax, ground);
}

// The hint sits just under the information bar, whatever the screen's height: its middle half its
// height and a small gap below the bar's lower edge.
void CCBPagePVE::placeUnderInfoBar(engine::Node* node, float height) {
    const float h = View::designHeight();
    CCBInfoPanel* info = View::infoPanel();
    engine::Node* bar = info ? info->getChildByTag(CCBInfoPanel::kBackgroundTag) : nullptr;
    const float b = bar ? bar->getContentSize().height : 0;
    // The page origin is subtracted because the height is measured on the screen and the node is
    // placed within the page. With a screen of 800, a bar of 60, a ground of 40 and an origin of
    // 0, y is 800 - 60 - 4 - 20 = 716. Without a bar its height counts as 0.
    const float y = h - b - kTipGap - height / 2 - View::pageOrigin().y;
    node->setPosition(node->getPosition().x, y);
}

void CCBPagePVE::onExit() {
    // The cover and the collect-all presentation belong to this page: they go with it.
    removeOwnTopNodes();
    // The cover hangs on the top layer and would outlive the page there, still active. Dropping
    // the reference lets createCover build a new one if the page is entered again.
    if (m_cover) {
        m_cover->setActive(false);
        m_cover->removeFromParent();
        m_cover.reset();
    }
    // A pending timer from a single tax collection has no cover left to hide.
    unschedule(&CCBPagePVE::hideCover);
    PageBase::onExit();
}

// --- the map -------------------------------------------------------------------------------------

void CCBPagePVE::addCheckPoints(QxEvent*) {
    // Rebuilds the whole map on each mission change: new container, tiles and buttons, swapped
    // into the existing scroller. Nodes from an earlier build must not be kept across this call;
    // getMissionBtnByConfId finds the current ones.
    PNMissionData* store = PNMissionData::getInstance();
    if (StartTabs::getAutoToCurrent()) {
        // The request is cleared before the list opens, so that a later rebuild does not open it
        // again.
        StartTabs::clearAutoToCurrent();
        openList(store->getCurrentMission());
    }
    // The offset is read before the container is replaced, so that it can be put back on the new
    // one below.
    const engine::Vec2 offset = m_scroller->getContentOffset();
    engine::Node* container = engine::Layer::create();
    for (float x : kTileXs) {
        engine::Sprite* tile = engine::Sprite::create(kTile);
        tile->setPosition(x, kTileY);
        container->addChild(tile);
    }
    m_mapButtons.clear();
    for (const auto& info : store->getAllMission()) {
        PNMissionBtn* button = PNMissionBtn::createWithInfo(info.get(), kMissionChangeUnused);
        // A mission for which no button can be made is left off the map; the rest are still laid
        // out.
        if (!button) continue;
        m_mapButtons.emplace_back(button);
        // The tag is the map's id, by which getMissionBtnByConfId and the tap handler recognise
        // the button.
        button->setTag(info->confId);
        container->addChild(button);
        button->config(CCNode_Selector::Selector(this, &CCBPagePVE::quorvelCallback));
    }
    container->setContentSize({kContentWidth, kViewHeight});
    m_scroller->setContainer(container);
    m_scroller->setContentSize({kContentWidth, kViewHeight});
    m_scroller->setContentOffset(offset, false);
    // Integer division turns the mission number, counted from 1, into an index counted from 0:
    // missions 1 to 6 give 0, mission 7 gives (7 - 1) / 6 = 1.
    m_scroller->setListIndex((store->getCurrentMission() - 1) / kPages, false);
    // Readiness is announced once, after the first build; later rebuilds post nothing.
    if (!m_isPageReady) {
        m_isPageReady = true;
        Event::postWithFormat("pageReady%d", kPageId);
    }
}

// Searches the container now in the scroller, so the result belongs to the latest build. Before
// init has made the scroller the answer is null.
PNMissionBtn* CCBPagePVE::getMissionBtnByConfId(int mapId) const {
    engine::Node* container = m_scroller ? m_scroller->getContainer() : nullptr;
    return container ? container->getChildByTag<PNMissionBtn>(mapId) : nullptr;
}

void CCBPagePVE::scrollToEnd() { View::prompt(getLang("alert_last")); }

void CCBPagePVE::quorvelCallback(engine::Node* sender) {
    auto* button = dynamic_cast<PNMissionBtn*>(sender);
    if (!button || !button->getInfo()) return;
    m_scroller->adjust();
    // The tax reply does not tell this handler which map it was for, so the id is remembered here
    // and read in Pve_taxesHandler.
    m_tappedMapId = button->getTag();
    PNMissionInfo* info = button->getInfo();
    // A ready tax comes before opening: a map with both flags at 1 sends the tax request on this
    // tap and its list stays closed.
    if (info->taxes == 1) {
        Server::request("Pve", "taxes", {{"mapId", std::to_string(info->confId)}}, this, &CCBPagePVE::Pve_taxesHandler);
    } else if (info->open == 1) {
        openList(button->getTag());
    } else {
        View::prompt(getLang("alert_unfulfil"));
    }
}

void CCBPagePVE::openList(int mapId) {
    // The local reference holds the page while it is configured. A page that is missing or of
    // another class is logged and nothing opens.
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(kListPage);
    auto* list = dynamic_cast<CCBPagePVEList*>(page.get());
    if (!list) {
        engine::logMissing("campaign map: the stage list cannot be built");
        return;
    }
    // The list gets its map, and the store the viewed mission, before the page is shown.
    list->initWithConf(mapId);
    list->addEventListener(CCBPagePVEList::kUnlockEvent, this, &CCBPagePVE::unlockListener);
    PNMissionData::getInstance()->setViewedMission(mapId);
    View::toPage(list);
}

// --- taxes ---------------------------------------------------------------------------------------

void CCBPagePVE::createCover() {
    if (!m_cover) {
        m_cover = SceneCover::create(kCoverPriority);
        QxTopLayer::getInstance()->addChild(m_cover.get());
    }
    m_cover->setVisible(true);
    m_cover->setActive(true);
}

// Serves both as the timer's callback, 0.6 seconds after a single collection, and as a direct call
// at the end of the collect-all show. It does nothing more when no cover exists.
void CCBPagePVE::hideCover(float) {
    unschedule(&CCBPagePVE::hideCover);
    if (!m_cover) return;
    m_cover->setVisible(false);
    m_cover->setActive(false);
}

void CCBPagePVE::playCashMusic() { QxAudioManager::playEffect(kTaxSound, false); }

void CCBPagePVE::Pve_taxesHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // A reply after the page has left the scene gets no cover: nothing would take it away.
    if (isRunning()) {
        createCover();
        scheduleOnce(&CCBPagePVE::hideCover, kCoverSeconds);
    }
    // The cash in this reply is used as the amount collected, which is added to the player's
    // balance, not as a new balance.
    const double collected = reply["userInfo"]["cash"].asDouble();
    PNUserData* user = PNUserData::getInstance();
    user->addCash(collected);
    // The map may have been rebuilt meanwhile: its button is looked up again.
    if (PNMissionBtn* button = getMissionBtnByConfId(m_tappedMapId)) button->taxesend();
    View::prompt(Lang::format(getLang("pay_taxes"), collected));
}

void CCBPagePVE::Pve_getListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    VipPackModel* vip = VipPackModel::getInstance();
    // The privilege is stored before the mission data is handed over, and the button is shown only
    // when its value is exactly 1.
    vip->setOneKeyTaxes(reply["1"]["oneKeyTaxes"].asInt());
    PNMissionData::getInstance()->getMissionDatabyJson(reply);
    if (vip->getOneKeyTaxes() == 1) showCollectAll();
}

void CCBPagePVE::showCollectAll() {
    CCBUnitButton* tax = m_taxBtn.get();
    if (!tax || !tax->getParent()) return;
    engine::Node* parent = tax->getParent();
    // The icons are built once and found through weak pointers afterwards, so a further list reply
    // shows the same pair again. If the pulsing one is gone, both are built anew.
    if (!m_pulseIcon) {
        engine::Sprite* pulse = engine::Sprite::create(kPulseIcon);
        pulse->setPosition(tax->getPosition());
        // One pulse takes 0.4 seconds, 0.2 up to 1.3 times the size and 0.2 down to 0.8.
        pulse->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kPulseSeconds, kPulseBig), engine::ScaleTo::create(kPulseSeconds, kPulseSmall))));
        parent->addChild(pulse, 1);
        m_pulseIcon = pulse;
        engine::Sprite* spin = engine::Sprite::create(kSpinIcon);
        spin->setPosition(tax->getPosition());
        spin->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinSeconds, 360)));
        parent->addChild(spin, 0);
        m_spinIcon = spin;
    }
    m_pulseIcon->setVisible(true);
    m_spinIcon->setVisible(true);
    // The spinning picture lies at 0, the pulsing one at 1 and the button at 2, so the button is
    // drawn over both.
    parent->reorderChild(tax, 2);
    tax->setVisible(true);
    tax->config(CCNode_Selector::Selector(this, &CCBPagePVE::oneKeyTaxes));
}

void CCBPagePVE::oneKeyTaxes(engine::Node*) {
    Server::request("Pve", "taxesAll", {}, this, &CCBPagePVE::Pve_taxesAllHandler);
}

void CCBPagePVE::addOwnTopNode(engine::Node* node) {
    QxTopLayer::getInstance()->addChild(node);
    // The list holds weak pointers, so a node that removes itself, as the coins do, leaves an
    // empty entry that removeOwnTopNodes passes over.
    m_topNodes.emplace_back(node);
}

void CCBPagePVE::removeOwnTopNodes() {
    for (auto& node : m_topNodes) {
        if (engine::Node* n = node.get()) n->removeFromParent();
    }
    m_topNodes.clear();
}

void CCBPagePVE::Pve_taxesAllHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    const double delta = reply["delta"]["cash"].asDouble();
    PNUserData* user = PNUserData::getInstance();
    user->addCash(delta);
    // The total is kept for showReceiveMove, which runs only when the bag's animation is over. The
    // fraction is cut for display, 1250.9 becoming 1250, while the balance receives the full
    // amount.
    m_collectedCash = static_cast<int>(delta);
    if (engine::Sprite* pulse = m_pulseIcon.get()) pulse->setVisible(false);
    if (engine::Sprite* spin = m_spinIcon.get()) spin->setVisible(false);
    if (CCBUnitButton* tax = m_taxBtn.get()) tax->setVisible(false);
    // Only the show depends on the page running. The balance, the missions' tax flags and the
    // map's marks are brought up to date either way.
    if (isRunning()) {
        createCover();
        presentCollectAll();
        playCashMusic();
    }
    const auto missions = PNMissionData::getInstance()->getAllMission();
    // The flags are cleared in the store too, so that a later tap on a map no longer asks for its
    // tax.
    for (const auto& info : missions) info->taxes = 0;
    for (const auto& button : m_mapButtons) {
        button->removeTax_1();
        button->removeTax_2();
    }
}

// Lays out a dark layer, the bag and the falling coins, each registered for removal. The bag's
// sequence sets the length of the show and its last step calls showReceiveMove.
void CCBPagePVE::presentCollectAll() {
    const float w = View::designWidth();
    const float h = View::designHeight();
    const engine::Vec2 c = View::designCenter();
    auto* dimmer = SceneCover::create(kDimmerPriority);
    dimmer->setColor({0, 0, 0});
    dimmer->setOpacity(kDimmerOpacity);
    // Twice the screen's size and moved back by half of it, the layer reaches past each edge: at a
    // width of 480 it runs from -240 to 720.
    dimmer->setContentSize({w * 2, h * 2});
    dimmer->setPosition(-w / 2, -h / 2);
    dimmer->setActive(true);
    addOwnTopNode(dimmer);

    engine::Sprite* bag = engine::Sprite::create(kBag);
    bag->setVisible(false);
    bag->setScale(kBagStart);
    bag->setPosition(c);
    addOwnTopNode(bag);
    // The easing curve spans all four inner steps, 0.4 + 0.1 + 0.2 + 1.0 = 1.7 seconds, not just
    // the growth. Changing one duration therefore shifts the timing of the others.
    bag->runAction(engine::Sequence::create(
        engine::Show::create(),
        engine::Ease::create(engine::Sequence::create(engine::ScaleTo::create(kBagGrowSeconds, kPulseBig),
                                                      engine::DelayTime::create(kBagWait),
                                                      engine::ScaleTo::create(kBagSettleSeconds, 1.0f),
                                                      engine::DelayTime::create(kBagShow)),
                             engine::EaseCurve::ExponentialOut),
        engine::Hide::create(), engine::CallFunc::create(engine::Callback<>(this, &CCBPagePVE::showReceiveMove))));

    const engine::Size bagSize = bag->getContentSize();
    for (int i = 0; i < kCoins; ++i) {
        engine::Sprite* coin = engine::Sprite::create(kCoin);
        coin->setVisible(false);
        // For a bag 100 wide the spread is 50 + 20 = 70, so r1 runs from 0 to 69 and a coin falls
        // between 25 left and 44 right of the centre.
        const int spread = static_cast<int>(bagSize.width) / 2 + kCoinSpread;
        const int r1 = engine::Random::between(0, spread - 1);
        const int r2 = engine::Random::between(0, kCoinFall - 1);
        const float x = static_cast<float>(static_cast<int>(c.x - bagSize.width * 0.25f + static_cast<float>(r1)));
        const float y = static_cast<float>(static_cast<int>(c.y + bagSize.height * 1.5f - static_cast<float>(r2)));
        coin->setPosition(x, y);
        addOwnTopNode(coin);
        // Coins start 0.05 seconds apart. The last waits 19 * 0.05 = 0.95 and lands at 1.25
        // seconds, before the bag's 1.7 are over.
        coin->runAction(engine::Sequence::create(
            engine::DelayTime::create(kCoinStagger * static_cast<float>(i)), engine::Show::create(),
            engine::Ease::create(engine::MoveTo::create(kCoinSeconds, {x, c.y + bagSize.height * 0.5f - 5}),
                                 engine::EaseCurve::ExponentialOut),
            engine::RemoveSelf::create()));
    }
}

void CCBPagePVE::showReceiveMove() {
    // The dark layer and the bag go before the receipt is added, because the same list then tracks
    // the receipt; clearing afterwards would remove it as well.
    removeOwnTopNodes();
    const std::string text = Lang::getString("common", "receive") + " " + Lang::getString("common", "cash") +
                             std::to_string(m_collectedCash);
    ReceiveMovie* movie =
        ReceiveMovie::createWithBtnSelector(engine::Sprite::create(kCoinIcon), text, Lang::btnConfirm(),
                                            CCNode_Selector::Selector(this, &CCBPagePVE::receiveMovie_btnSelector),
                                            CCNode_Selector::Selector(this, &CCBPagePVE::receiveMovieSelector), false);
    if (movie) addOwnTopNode(movie);
    // The collect-all cover has no timer of its own, so it is taken away here, once the receipt is
    // in place.
    hideCover();
}

// Confirming removes the receipt, the one node added since the list was last cleared.
void CCBPagePVE::receiveMovie_btnSelector(engine::Node*) { removeOwnTopNodes(); }
