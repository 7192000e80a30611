/*
 * Keeps the player's information bar in step with PNUserData. The panel subscribes to the store's
 * events in init, and once the layout is loaded it builds the bars, the ground, the buttons and
 * the shine. Handlers take their values from PNUserData and not from the event's object, so an
 * event says only that something changed. The login event redraws all the values, later ones a
 * single part. A repeating timer runs a shine across the head, and taps open the player popup or
 * the purchases of power and vigour.
 */
#include "Panels/CCBInfoPanel.h"

#include "Conf/HeroConfig.h"
#include "Data/PNUserData.h"
#include "Popup/PopupBuyManager.h"
#include "Units/UnitPercent.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Scale9Sprite.h"
#include "frame/Display.h"
#include "frame/Event.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {
/// The stretchable middle of the bar's ground, in pixels of the picture.
const engine::Rect kBackgroundInsets{135, 0, 355, 90};
constexpr float kPageWidth = 480;
constexpr float kSpreadMargin = 10;
constexpr float kSpreadParts = 5;
constexpr float kShineStartShare = 1.0f / 3;
constexpr float kShineTravelShare = 0.6f;
// Cash and gold are floating-point values, printed without decimals.
constexpr const char* kWholeNumber = "%.0f";
constexpr const char* kMeter = "%d/%d";
constexpr const char* kLevel = "%d";
}  // namespace

// Returns null both when the layout yields no root and when its root is of another class; the
// message here is logged for the second case, so callers must check the result.
CCBInfoPanel* CCBInfoPanel::loadFromCCB() {
    engine::Node* root = PNCCBLoader::loadUnit(kLayout, kRootClass, CCBInfoPanelLoader::loader(), true);
    auto* panel = dynamic_cast<CCBInfoPanel*>(root);
    if (root && !panel) engine::logMissing(fmt::format("{}: the root is no {}", kLayout, kRootClass));
    return panel;
}

bool CCBInfoPanel::init() {
    if (!engine::Layer::init()) return false;
    // Subscribed at creation rather than after loading, so an event may come before the layout's
    // members are bound. That is why the handlers test a label, bar or head before using it.
    subscribe();
    return true;
}

// Drops the subscriptions made in subscribe; otherwise a later event would call a destroyed panel.
CCBInfoPanel::~CCBInfoPanel() { Event::remove(this); }

void CCBInfoPanel::subscribe() {
    Event::add(this, &CCBInfoPanel::userLoginHandler, "userLogin");
    Event::add(this, &CCBInfoPanel::userNameHandler, "userName");
    Event::add(this, &CCBInfoPanel::userHeadHandler, "userHead");
    Event::add(this, &CCBInfoPanel::userLvHandler, "userLv");
    Event::add(this, &CCBInfoPanel::userCashHandler, "userCash");
    Event::add(this, &CCBInfoPanel::userGoldHandler, "userGold");
    Event::add(this, &CCBInfoPanel::userExpHandler, "userExp");
    Event::add(this, &CCBInfoPanel::userVigourHandler, "userVigour");
    Event::add(this, &CCBInfoPanel::userMaxVigourHandler, "userMaxVigour");
    Event::add(this, &CCBInfoPanel::userPowerHandler, "userPower");
    Event::add(this, &CCBInfoPanel::userMaxPowerHandler, "userMaxPower");
    Event::add(this, &CCBInfoPanel::userVIPLevelHandler, "userVIPLevel");
    Event::add(this, &CCBInfoPanel::hideBtnInPanel, "hideButtonInPanel");
    Event::add(this, &CCBInfoPanel::showBtnInPanel, "ShowButtonInPanel");
}

// Shares the width beyond the 480 page among the three groups. For 590, x = (590 - 480 - 10) / 5 =
// 20, so left moves by -10, middle by 10 and right by 30: neighbouring groups part by x or less.
// At 480 or below nothing moves.
CCBInfoPanel::Spread CCBInfoPanel::spreadFor(float width) {
    if (width <= kPageWidth) return {0, 0, 0};
    const float x = (width - kPageWidth - kSpreadMargin) / kSpreadParts;
    return {-x * 0.5f, x * 0.5f, x * 1.5f};
}

void CCBInfoPanel::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nameLbl", m_nameLabel);
    bind("cashlbl", m_cashLabel);
    bind("goldlbl", m_goldLabel);
    bind("lvlbl", m_levelLabel);
    bind("vigourlbl", m_vigourLabel);
    bind("powerlbl", m_powerLabel);
    bind("expbar", m_expSprite);
    bind("vigourbar", m_vigourSprite);
    bind("powerbar", m_powerSprite);
    bind("headspr", m_head);
    bind("buyVigorBtn", m_buyVigourBtn);
    bind("buyPowerBtn", m_buyPowerBtn);
}

void CCBInfoPanel::onCCBLoaded() {
    // The bars must exist before any show method can set a percentage; until then those methods
    // can write their texts alone.
    makeBars();
    addBackground();
    spreadGroups();
    wireButtons();
    addShine();
}

void CCBInfoPanel::makeBars() {
    m_expBar = PNCCBUtil::createbar(m_expSprite.get());
    m_vigourBar = PNCCBUtil::createbar(m_vigourSprite.get());
    m_powerBar = PNCCBUtil::createbar(m_powerSprite.get());
}

void CCBInfoPanel::addBackground() {
    auto* ground = engine::Scale9Sprite::create(kBackground, kBackgroundInsets);
    // Anchored at its top centre on the panel's origin, the ground hangs down from there and
    // spreads equally to both sides over the design width.
    ground->setAnchorPoint({0.5f, 1});
    ground->setPosition(0, 0);
    ground->setPreferredSize({View::designWidth(), kHeight});
    addChild(ground, kBackgroundZ, kBackgroundTag);
}

void CCBInfoPanel::spreadGroups() {
    const Spread spread = spreadFor(View::designWidth());
    // The right shift is 1.5 x, so it is 0 only when x is, and then the other two groups need no
    // move either.
    if (spread.right == 0) return;
    Display::moveXBy(getChildByTag(kLeftGroupTag), spread.left);
    Display::moveXBy(getChildByTag(kMiddleGroupTag), spread.middle);
    Display::moveXBy(getChildByTag(kRightGroupTag), spread.right);
}

void CCBInfoPanel::wireButtons() {
    if (auto* head = m_head.get()) {
        head->setEnabled(true);
        head->setSelector(this, &CCBInfoPanel::headSelector);
    }
    // The timer starts before addShine has made the sprite; userHeadAnimation returns at once
    // while there is none.
    schedule(&CCBInfoPanel::userHeadAnimation, kShineInterval);
    if (auto* button = m_buyPowerBtn.get())
        button->config(CCBUnitButton::Selector(this, &CCBInfoPanel::buyPowerSelector));
    if (auto* button = m_buyVigourBtn.get())
        button->config(CCBUnitButton::Selector(this, &CCBInfoPanel::buyVigorSelector));
}

void CCBInfoPanel::addShine() {
    engine::Sprite* shine = engine::Sprite::create(kShinePicture);
    // Hidden until the first run of the timer places it on the head.
    shine->setVisible(false);
    m_shine = shine;
    addChild(shine);
}

// --- taps ------------------------------------------------------------------------------------------

void CCBInfoPanel::headSelector(engine::Node*) { PopupManager::getInstance()->open(kPlayerPopup); }
void CCBInfoPanel::buyPowerSelector(engine::Node*) { PopupBuyManager::getInstance()->buyPower(false); }
void CCBInfoPanel::buyVigorSelector(engine::Node*) { PopupBuyManager::getInstance()->buyVigour(false); }

void CCBInfoPanel::userHeadAnimation(float) {
    engine::Sprite* shine = m_shine.get();
    CCBUnitHead* head = m_head.get();
    // The picture or the head may be absent; this run is then skipped and the timer goes on.
    if (!shine || !head) return;
    // The head stands inside a group: the shine, a child of the bar, starts where the head is.
    const engine::Vec2 at = convertToNodeSpace(head->getParent()->convertToWorldSpace(head->getPosition()));
    // The content size leaves out the node's own scale, so the width on screen needs the factor.
    const float width = head->getContentSize().width * head->getScaleX();
    // Ends an unfinished earlier run: its move would add to the new one, and its closing callback
    // would hide the shine too early.
    shine->stopAllActions();
    // For a head 90 wide the shine starts 30 right of the head's position and travels 54 to the
    // left, ending 24 left of it.
    shine->setPosition(at.x + width * kShineStartShare, at.y);
    shine->setVisible(true);
    // The callback runs after the move has finished and hides the shine until the next interval.
    shine->runAction(engine::Sequence::create(
        engine::MoveBy::create(kShineDuration, {-width * kShineTravelShare, 0}),
        engine::CallFuncN::create(engine::Callback<engine::Node*>(this, &CCBInfoPanel::userHeadAnimationSelector))));
}

void CCBInfoPanel::userHeadAnimationSelector(engine::Node*) {
    if (auto* shine = m_shine.get()) shine->setVisible(false);
}

void CCBInfoPanel::hideBtnInPanel(engine::Ref*) {
    // Just the two purchase buttons are hidden; the meters beside them go on following the store.
    // showBtnInPanel brings the buttons back.
    if (auto* button = m_buyPowerBtn.get()) button->setVisible(false);
    if (auto* button = m_buyVigourBtn.get()) button->setVisible(false);
}

void CCBInfoPanel::showBtnInPanel(engine::Ref*) {
    if (auto* button = m_buyPowerBtn.get()) button->setVisible(true);
    if (auto* button = m_buyVigourBtn.get()) button->setVisible(true);
}

// --- the store's events ------------------------------------------------------------------------------

void CCBInfoPanel::userLoginHandler(engine::Ref* object) {
    // The head icon is set first and the VIP level put on it afterwards by showVipLevel. The
    // handlers called here ignore the object, so passing it on has no effect on what they show.
    userHeadHandler(object);
    userNameHandler(object);
    userLvHandler(object);
    showVipLevel();
    showPower();
    showExp();
    showVigour();
    userGoldHandler(object);
    userCashHandler(object);
}

void CCBInfoPanel::userNameHandler(engine::Ref*) {
    engine::Label* label = m_nameLabel.get();
    if (!label) return;
    label->setString(PNUserData::getInstance()->getName());
    const float width = label->getContentSize().width;
    // Squeezed in width alone, so the letters keep their height: a name twice the limit gets 0.5.
    // The measured size does not include the scale, and a shorter name that follows goes back to
    // 1.
    label->setScaleX(width > kNameMaxWidth ? kNameMaxWidth / width : 1.0f);
}

void CCBInfoPanel::userHeadHandler(engine::Ref*) {
    CCBUnitHead* head = m_head.get();
    const int number = PNUserData::getInstance()->getHead();
    // A head number of 0 or less means there is nothing to show yet, and the present picture
    // stays.
    if (!head || number <= 0) return;
    if (HeroConfig* config = HeroConfig::getByTag(number)) {
        head->addIconUser(config->tag, -1);
    } else {
        // A number with no hero record is logged and replaced by the fallback icon, so the head
        // does not keep an outdated picture.
        engine::logMissing(fmt::format("information bar: no hero {} for the player's head", number));
        head->addIcon(FileUtil::kFallbackIcon, CCBUnitHead::kUserRim);
    }
}

void CCBInfoPanel::userLvHandler(engine::Ref*) {
    setText(m_levelLabel.get(), Lang::format(kLevel, PNUserData::getInstance()->getLv()));
}

void CCBInfoPanel::userCashHandler(engine::Ref*) {
    setText(m_cashLabel.get(), Lang::format(kWholeNumber, PNUserData::getInstance()->getcash()));
}

void CCBInfoPanel::userGoldHandler(engine::Ref*) {
    setText(m_goldLabel.get(), Lang::format(kWholeNumber, PNUserData::getInstance()->getgold()));
}

// The experience bar is drawn at login only; later changes wait for the next login.
void CCBInfoPanel::userExpHandler(engine::Ref*) {}

void CCBInfoPanel::userVigourHandler(engine::Ref*) { showVigour(); }
// The text and the bar both depend on the maximum, so a change of it redraws the same pair as a
// change of the value: 30/60 becomes 30/80 and the bar is set again. The power meter works alike.
void CCBInfoPanel::userMaxVigourHandler(engine::Ref*) { showVigour(); }
void CCBInfoPanel::userPowerHandler(engine::Ref*) { showPower(); }
void CCBInfoPanel::userMaxPowerHandler(engine::Ref*) { showPower(); }

void CCBInfoPanel::userVIPLevelHandler(engine::Ref*) {
    const int level = PNUserData::getInstance()->getVipLevel();
    // A level of 0 or less leaves the badge as it is; removing it is left to showVipLevel at
    // login.
    if (auto* head = m_head.get(); head && level > 0) head->addVIPLevel(level);
}

void CCBInfoPanel::showVipLevel() {
    CCBUnitHead* head = m_head.get();
    if (!head) return;
    const int level = PNUserData::getInstance()->getVipLevel();
    // Below level 1 the badge is hidden explicitly, since the same panel may still show the level
    // of an earlier login. The head's own name is hidden with it.
    if (level < 1) {
        head->hideVIPLevel();
        head->hideName();
    } else {
        head->addVIPLevel(level);
    }
}

void CCBInfoPanel::showExp() {
    const PNUserData* user = PNUserData::getInstance();
    // Experience has a bar and no text, unlike power and vigour.
    if (auto* bar = m_expBar.get()) bar->setPercentage(UnitPercent::of(user->getExp(), user->getNextExp()));
}

void CCBInfoPanel::showPower() {
    const PNUserData* user = PNUserData::getInstance();
    // Text and bar take the same two values, so they agree; each is guarded separately, and a
    // layout lacking one still updates the other.
    setText(m_powerLabel.get(), Lang::format(kMeter, user->getTotalPower(), user->getMaxpower()));
    if (auto* bar = m_powerBar.get()) bar->setPercentage(UnitPercent::of(user->getTotalPower(), user->getMaxpower()));
}

void CCBInfoPanel::showVigour() {
    const PNUserData* user = PNUserData::getInstance();
    setText(m_vigourLabel.get(), Lang::format(kMeter, user->getTotalVigour(), user->getMaxvigour()));
    if (auto* bar = m_vigourBar.get())
        bar->setPercentage(UnitPercent::of(user->getTotalVigour(), user->getMaxvigour()));
}

void CCBInfoPanel::setText(engine::Label* label, const std::string& text) {
    // A null label is passed over, which lets callers hand in a bound member without checking it.
    if (label) label->setString(text);
}
