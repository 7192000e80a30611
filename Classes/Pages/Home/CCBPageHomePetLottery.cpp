/*
 * Lets the player pay for draws that raise a pet's experience and stars. The two draw buttons
 * check state, stars and money and then send one request; Pet_lotteryHandler books the reply and
 * decides how to play it. A single draw plays its gains at once, while a one-key draw first walks
 * over the drawn stalls in maskShowSelector and plays them afterwards. m_ready is false from a
 * successful reply until the playing ends, and draws are refused meanwhile. Pet and lottery data
 * belong to the opener and are changed in place; prices and the lit stall come from the shared
 * PetModel.
 */
#include "Pages/Home/CCBPageHomePetLottery.h"

#include "Data/PNUserData.h"
#include "Data/PetModel.h"
#include "List/CCBListItem.h"
#include "Pages/Home/PetHeadBand.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/NoIngotBox.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/CalculateTime.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNAwardLayer.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kLabels[] = {"nameLabel", "experienceLabel", "needCashCount", "needGoldCount", "revertTime",
                                   "alertText", "culture_corn",    "culture_money", "culturetip"};
constexpr const char* kLightStar = "p10_home/lightstar.png";
constexpr const char* kFlyingStar = "p01_common/icon_star1.png";
constexpr const char* kExpPicture = "font/font_getEXP.png";
constexpr const char* kReturnPicture = "p01_common/returncash.png";
constexpr float kStarPulseTime = 0.3f;
constexpr float kStarPulseLow = 0.1f;
// One light star is made per scale, and setMaskShow uses the star's index in kStarOffsets, so the
// two lists must keep the same length.
constexpr float kStarRestScales[] = {0.8f, 1.0f, 0.6f};
constexpr engine::Vec2 kStarOffsets[] = {{20, -20}, {-10, -10}, {15, 15}};
constexpr int kMarkers = 10;
constexpr int kStars = 10;
constexpr int kMaxStored = 9;
constexpr int kLit = 1;
constexpr float kTick = 1.0f;
constexpr float kStallStep = 0.5f;
constexpr float kFlashTime = 0.15f;
constexpr float kRiseTime = 1.5f;
constexpr float kRise = 80;
constexpr float kDigitScale = 0.5f;
constexpr float kDigitGap = 5;
constexpr float kStarFlight = 0.5f;
constexpr float kStarPause = 1.0f;
constexpr float kReturnPause = 0.5f;
constexpr int kFlyingStarZ = 3;

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
// A list shorter than the row of stalls reads as 0 instead of running past its end.
int at(const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

// The radio group gets an empty selector, because the page reacts to a choice in its own
// itemSelector.
CCBPageHomePetLottery::CCBPageHomePetLottery()
    : PageBase(kPageId), CCBNode_RadioGroup(this, CCNode_Selector::Selector()) {
    for (const char* name : kLabels) m_labels.emplace_back(name, nullptr);
}

void CCBPageHomePetLottery::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    for (auto& [name, label] : m_labels) bind(name, label);
    bind("petHead", m_petHead);
    bind("experienceLine", m_experienceLine);
    bind("lotteryBG", m_lotteryBG);
    bind("btn", m_btn);
    bind("btn2", m_btn2);
}

engine::Label* CCBPageHomePetLottery::label(const std::string& member) const {
    for (const auto& [name, label] : m_labels)
        if (name == member) return label.get();
    return nullptr;
}

void CCBPageHomePetLottery::onCCBLoaded() {
    // On a tall screen the head rises under the title bar, the payment choice and the draw buttons
    // keep to the menu bar and the stall board reaches between with its stalls in the middle.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    // The VIP level decides the layout of the buttons: from kOneKeyVip on, both are shown and the
    // first moves to its place in the pair; below it, the first stands alone on the single place.
    const bool oneKeyOffered = PNUserData::getInstance()->getVipLevel() >= kOneKeyVip;
    if (auto* btn = m_btn.get()) {
        btn->config(getLang("btn"), this, &CCBPageHomePetLottery::gameBegin);
        if (engine::Node* place = getChildByTag(oneKeyOffered ? kPairPlaceTag : kSinglePlaceTag)) {
            btn->setPosition(place->getPosition());
        }
    }
    if (auto* btn2 = m_btn2.get()) {
        btn2->config(getLang("btn2"), this, &CCBPageHomePetLottery::gameBeginAll);
        btn2->setVisible(oneKeyOffered);
    }
    setText(label("alertText"), getLang("alert_text"));
    setShown(label("alertText"), false);
    setText(label("culturetip"), getLang("culture_tip"));
    setText(label("culture_corn"), getLang("desc_culture_normal"));
    setText(label("culture_money"), getLang("desc_culture_money"));
    if (engine::Sprite* line = m_experienceLine.get()) {
        engine::Node* parent = line->getParent();
        m_bar = PNCCBUtil::createbar(line);
        // The bar gets the lower order so that the experience text is drawn over it.
        if (parent && m_bar) parent->reorderChild(m_bar.get(), 0);
        if (engine::Label* text = label("experienceLabel"); text && text->getParent()) {
            text->getParent()->reorderChild(text, 1);
        }
    }
    // Starting figures only; changePetInfo replaces them with the prices from LotteryInfo.
    setText(label("needCashCount"), "10000");
    setText(label("needGoldCount"), "10");
    setShown(label("needCashCount"), false);
    setShown(label("needGoldCount"), false);
    initLottery();
    // Both radio items are set up before setGoldAndCash at the end, which reads the chosen tag to
    // pick the currency.
    configRadioItem(kCoinRadio, true);
    configRadioItem(kIngotRadio, false);
    for (std::size_t i = 0; i < std::size(kStarRestScales); ++i) {
        engine::Sprite* star = engine::Sprite::create(kLightStar);
        if (!star) continue;
        star->setVisible(false);
        addChild(star, 2);
        // The stars pulse from the start, even while hidden, so placing and showing them is all
        // that setMaskShow has to do.
        star->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kStarPulseTime, kStarPulseLow),
                                     engine::ScaleTo::create(kStarPulseTime, kStarRestScales[i]))));
        m_lightStars.emplace_back(star);
    }
    // Must follow the loop above, since it moves the stars made there on to the lit stall.
    setMaskShow();
    setGoldAndCash();
}

void CCBPageHomePetLottery::initLottery() {
    engine::Scale9Sprite* board = m_lotteryBG.get();
    PNAwardLayer* layer = board ? PNAwardLayer::create() : nullptr;
    if (!layer) return;
    // The reels stay idle here: the layer must not take the page's taps.
    layer->setTouchEnabled(false);
    layer->setVisible(false);
    layer->setAnchorPoint({0, 0.5f});
    const engine::Size size = board->getContentSize();
    // The layer is a child of the board, so its position counts from the board's own corner and
    // half the size is the middle.
    layer->setPosition({size.width / 2, size.height / 2});
    board->addChild(layer);
    m_awardLayer = layer;
}

void CCBPageHomePetLottery::itemSelector(engine::Node* node) {
    // The base class goes first, so that getSelectedTag already gives the new choice when the
    // prices are redrawn.
    CCBNode_RadioGroup::itemSelector(node);
    setGoldAndCash();
}

// Shows each stall's price in the chosen currency, with the matching icon. Icons, ingot icons and
// price labels have consecutive tags, so with coins chosen stall index 2 shows the icon
// kFirstCoinIconTag + 2 and writes cash[2] to kFirstPriceTag + 2.
void CCBPageHomePetLottery::setGoldAndCash() {
    const PetModel* model = PetModel::getInstance();
    // Whatever is not the ingot radio counts as coins, including no choice at all.
    const bool coins = getSelectedTag() != kIngotRadio;
    for (int i = 0; i < kStalls; ++i) {
        const auto stall = static_cast<std::size_t>(i);
        setShown(getChildByTag(kFirstCoinIconTag + i), coins);
        setShown(getChildByTag(kFirstIngotIconTag + i), !coins);
        const int price = coins ? at(model->cash, stall) : at(model->mcash, stall);
        setText(getChildByTag<engine::Label>(kFirstPriceTag + i), Lang::format("%d", price));
    }
}

void CCBPageHomePetLottery::showLightStars(bool shown) {
    for (auto& star : m_lightStars) setShown(star.get(), shown);
}

// Uncovers the lit stalls, covers the others and puts the light stars on the lit one. For a view
// of {0, 0, 1, 0, 0, 0} the mask kFirstMaskTag + 2 is hidden and the stars stand around its
// position. If several were lit, the stars would end on the last; with none lit they stay as they
// are.
void CCBPageHomePetLottery::setMaskShow() {
    const std::vector<int>& view = PetModel::getInstance()->view;
    for (std::size_t i = 0; i < view.size() && i < kStalls; ++i) {
        engine::Node* mask = getChildByTag(kFirstMaskTag + static_cast<int>(i));
        if (!mask) continue;
        if (view[i] != kLit) {
            mask->setVisible(true);
            continue;
        }
        mask->setVisible(false);
        for (std::size_t k = 0; k < m_lightStars.size(); ++k) {
            if (engine::Sprite* star = m_lightStars[k].get()) {
                star->setPosition(mask->getPosition() + kStarOffsets[k]);
                star->setVisible(true);
            }
        }
    }
}

// Covers all stalls again before the next one flashes. A fade may be cut off halfway, so the
// opacity is set back to full after the actions stop.
void CCBPageHomePetLottery::setMaskAction() {
    for (int i = 0; i < kStalls; ++i) {
        if (engine::Node* mask = getChildByTag(kFirstMaskTag + i)) {
            mask->stopAllActions();
            mask->setOpacity(255);
            mask->setVisible(true);
        }
    }
}

// --- the pet ------------------------------------------------------------------------------------------

void CCBPageHomePetLottery::initWithInfo(PNPetInfo* pet, LotteryInfo* info) {
    // Keeps the opener's own objects, so what a draw or the clock changes here is seen by the
    // opener too.
    m_pet = pet;
    m_info = info;
    changePetInfo();
}

// Besides drawing the marks this sets m_star, from which starRun works out where the flying star
// lands.
void CCBPageHomePetLottery::setStar(int star) {
    m_star = star;
    for (int k = 1; k <= kStars; ++k) setShown(getChildByTag(kFirstStarTag - 1 + k), k <= star);
}

void CCBPageHomePetLottery::changePetInfo() {
    PNPetInfo* pet = m_pet.get();
    // Does nothing until initWithInfo has brought both objects.
    if (!pet || !m_info) return;
    PetHeadBand::show(*pet, m_bar.get(), label("experienceLabel"), label("nameLabel"), m_petHead.get());
    setStar(pet->star);
    // Set before showTime, because the clock compares this count with the limit.
    m_freeDraws = m_info->number;
    leftTimes(0);
    setText(label("needCashCount"), Lang::format("%d", m_info->cash));
    setText(label("needGoldCount"), Lang::format("%d", m_info->mcash));
    showTime();
}

void CCBPageHomePetLottery::leftTimes(int) {
    // Hides all ten markers, whatever count is passed in.
    for (int k = 0; k < kMarkers; ++k) setShown(getChildByTag(kFirstMarkerTag + k), false);
}

// --- the free-draw clock ------------------------------------------------------------------------------

void CCBPageHomePetLottery::showTime() {
    if (!m_info) return;
    // Comes before the test below: a clock that stands at 0 is first refilled with the interval
    // and books a free draw, so the ticking can then start with the new time.
    refreshLeftTime(m_info->leftTime);
    // changePetInfo runs again after each draw, and m_ticking keeps it from scheduling the tick a
    // second time.
    if (m_info->leftTime > 0 && !m_ticking) {
        m_ticking = true;
        schedule(&CCBPageHomePetLottery::scheduleTickLeftTimeSelector, kTick);
    }
}

void CCBPageHomePetLottery::scheduleTickLeftTimeSelector(float) {
    if (!m_info) return;
    // Counts down in the shared LotteryInfo, so leaving and reopening the page with the same
    // object goes on from the time reached.
    m_info->leftTime -= 1;
    refreshLeftTime(m_info->leftTime);
    // With ten draws stored there is nothing left to count, so the tick ends. Clearing m_ticking
    // lets showTime start it again once the count has dropped.
    if (m_freeDraws > kMaxStored) {
        unschedule(&CCBPageHomePetLottery::scheduleTickLeftTimeSelector);
        m_ticking = false;
    }
}

void CCBPageHomePetLottery::refreshLeftTime(int seconds) {
    if (!m_info) return;
    // A run-out clock gives one more draw and starts over: with 3 draws, an interval of 1800 and
    // the time at 0, the result is 4 draws and 1800 seconds. The test allows this up to a count of
    // 9, so the count stops at 10.
    if (seconds <= 0 && m_freeDraws <= kMaxStored) {
        m_info->leftTime = m_info->intervalTime;
        m_freeDraws += 1;
        // Written back because changePetInfo reloads m_freeDraws from here; without it the draw
        // just gained would be lost at the next redraw.
        m_info->number = m_freeDraws;
        leftTimes(m_freeDraws);
    }
    const int left = std::max(0, m_info->leftTime);
    const std::string clock = m_freeDraws <= kMaxStored ? calculateTime(left) : std::string("MAX");
    setText(label("revertTime"), clock);
}

// --- draws --------------------------------------------------------------------------------------------

bool CCBPageHomePetLottery::coinsSuffice() {
    // Having exactly the price is enough. Otherwise a box opens that offers the way to the wealth
    // bowl page, and the caller must stop.
    if (m_info->cash <= PNUserData::getInstance()->getcash()) return true;
    MessageBox::open("no_cash_title", "no_cash_text", {MessageBox::toPage("no_cash_page", kWealthBowlPage)});
    return false;
}

// Reads m_pet without a test, so a caller has to check it first, as both draw buttons do.
void CCBPageHomePetLottery::sendLottery(bool ingots, bool oneKey) {
    RequestParams params{{"confId", m_pet->confId}, {"isMcash", ingots ? "1" : "0"}, {"isOneKey", oneKey ? "1" : "0"}};
    Server::request("Pet", "lottery", params, this, &CCBPageHomePetLottery::Pet_lotteryHandler);
}

void CCBPageHomePetLottery::gameBegin(engine::Node*) {
    // A tap is dropped while an earlier draw is still playing or before initWithInfo has been
    // called.
    if (!m_ready || !m_pet || !m_info) return;
    if (m_pet->star >= PNPetInfo::kMaxStar) return View::prompt(getLang("alert_magic"));
    // Must be set before the request goes out, as the reply handler reads it to choose between
    // playing at once and walking the stalls.
    m_oneKey = false;
    if (getSelectedTag() == kIngotRadio) {
        if (NoIngotBox::shortOf(m_info->mcash)) return;
        return sendLottery(true, false);
    }
    if (!coinsSuffice()) return;
    sendLottery(false, false);
}

void CCBPageHomePetLottery::gameBeginAll(engine::Node*) {
    // The one-key draw is paid in coins, so the radio and the prices switch to coins first, and
    // the light stars go because the walk will cover the stalls.
    setSelectedTag(kCoinRadio);
    setGoldAndCash();
    showLightStars(false);
    m_oneKey = true;
    if (PNUserData::getInstance()->getVipLevel() < kOneKeyVip) {
        // Below the one-key level the box is always its buy form, whatever the player has paid.
        if (CCBPagePopupTip* box = MessageBox::open()) box->buyBtnSelector(kTopUpPage);
        return;
    }
    if (!m_ready || !m_pet || !m_info) return;
    if (m_pet->star >= PNPetInfo::kMaxStar) return View::prompt(getLang("alert_magic"));
    if (!coinsSuffice()) return;
    sendLottery(false, true);
}

void CCBPageHomePetLottery::Pet_lotteryHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Set only after the error check: a failed request plays nothing, so the buttons must stay
    // usable.
    m_ready = false;
    PNUserData* user = PNUserData::getInstance();
    const JsonView delta = reply["delta"];
    // The delta carries its own sign and is added as it is: a cash of -10000 lowers the coins.
    // This differs from delCash on the pet page, which is a positive cost.
    if (delta.has("mcash")) user->addGold(delta["mcash"].asDouble());
    if (delta.has("cash")) user->addCash(delta["cash"].asDouble());
    // Stalls left from an earlier draw must not be walked again.
    m_viewStalls.clear();
    for (const JsonView& stall : reply["viewStalls"].elements()) m_viewStalls.push_back(stall.asInt());
    bool animating = false;
    bool walk = false;
    if (reply.has("info")) {
        if (reply["info"].has("list")) PetModel::getInstance()->parseItem(reply["info"]["list"]);
        // The one-key draw does not light the new stall yet, because maskShowSelector does so at
        // the end of the walk; a single draw shows it at once.
        if (m_oneKey) {
            walk = true;
        } else {
            setMaskShow();
        }
    }
    if (m_pet) {
        for (const JsonView& element : reply["petInfo"].elements()) {
            // Parsed into the existing object instead of a new one, so the pet page holding the
            // same pet sees the new stars and experience.
            if (element["confId"].asInt() == m_pet->confId) m_pet->parse(element);
        }
    }
    if (m_info) {
        setText(label("needCashCount"), Lang::format("%d", m_info->cash));
        setText(label("needGoldCount"), Lang::format("%d", m_info->mcash));
    }
    if (reply.has("exp")) {
        // Stored in both cases. For a one-key draw the value waits here until the walk has ended.
        m_expGained = reply["exp"].asInt();
        if (!m_oneKey && m_expGained >= 1) {
            createAndRunTextAction();
            animating = true;
        }
    }
    if (reply.has("returnCash")) {
        m_cashReturned = reply["returnCash"].asInt();
        if (!m_oneKey) {
            returnCash();
            animating = true;
        }
    }
    if (walk) {
        // The walk starts in this frame, but only once the gains are known: a walk of no stalls
        // ends at once and must still play them.
        m_stallCounter = 0;
        // Takes away a walk still scheduled, so that the stalls never advance on two timers.
        unschedule(&CCBPageHomePetLottery::maskShowSelector);
        schedule(&CCBPageHomePetLottery::maskShowSelector, kStallStep);
        // Called by hand so that the first stall flashes now and not half a second later. It has
        // to follow schedule: with no stalls this call ends the walk and unschedules the timer
        // just set.
        maskShowSelector(0);
    } else if (!animating) {
        // Reached by a single draw without gains and by a one-key reply without "info"; with no
        // animation to end the wait, it must be ended here.
        endWithoutAnimation();
    }
    // Sent after the pet has been parsed, since the pet page redraws from it at once. It does not
    // wait for the animations.
    dispatchEvent(kGrowEvent);
}

void CCBPageHomePetLottery::endWithoutAnimation() {
    // No star flight will redraw the pet, and nothing else ends the wait. Gains that will not be
    // played are dropped, so that a later walk does not play them instead of its own.
    m_expGained = 0;
    m_cashReturned = 0;
    changePetInfo();
    setRunStop();
}

// Each call takes one step of the walk. For the stalls 2 and 5 the first call flashes mask
// kFirstMaskTag + 1, the next, 0.5 seconds later, flashes kFirstMaskTag + 4, and the third finds
// the list used up and ends the walk.
void CCBPageHomePetLottery::maskShowSelector(float) {
    if (m_stallCounter < m_viewStalls.size()) {
        const int stall = m_viewStalls[m_stallCounter++];
        setMaskAction();
        // A stall the page does not have (a server's slip) flashes nothing; the walk still takes its step.
        engine::Node* mask = stall >= 1 && stall <= kStalls ? getChildByTag(kFirstMaskTag - 1 + stall) : nullptr;
        if (mask) {
            mask->runAction(
                engine::Sequence::create(engine::FadeOut::create(kFlashTime), engine::FadeIn::create(kFlashTime)));
        }
        return;
    }
    unschedule(&CCBPageHomePetLottery::maskShowSelector);
    m_stallCounter = 0;
    // Lifts the cover that setMaskAction laid over all stalls and lights the one the reply named.
    setMaskShow();
    // Both tests are noted before anything plays, because createAndRunTextAction and returnCash
    // set their amounts back to 0. Asked afterwards, the last test would take a draw with gains
    // for one without and end the wait too early.
    const bool exp = m_expGained >= 1;
    const bool cash = m_cashReturned != 0;
    if (exp) createAndRunTextAction();
    if (cash) returnCash();
    if (!exp && !cash) endWithoutAnimation();
}

// --- animations ---------------------------------------------------------------------------------------

engine::Sprite* CCBPageHomePetLottery::risingAmount(const char* picture, int amount) {
    // Builds the picture with the amount beside it and adds it to the page, but leaves its
    // movement and removal to the caller. The result is null when the picture cannot be made.
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return nullptr;
    const engine::Size size = sprite->getContentSize();
    if (engine::LabelAtlas* digits = CCLabelAtlasUtil::unitAtlas(amount, 0)) {
        digits->setScale(kDigitScale);
        digits->setAnchorPoint({0, 0.5f});
        // The digits stand 5 units to the right of the picture at half its height: for a picture
        // of 100 by 30 at (105, 15).
        digits->setPosition({size.width + kDigitGap, size.height / 2});
        sprite->addChild(digits);
        // The digits fade by an action of their own, in the same time as the picture that carries
        // them.
        digits->runAction(engine::FadeOut::create(kRiseTime));
    }
    sprite->setAnchorPoint({0.8f, 0.5f});
    if (engine::Node* anchor = getChildByTag(kNumberAnchorTag)) sprite->setPosition(anchor->getPosition());
    addChild(sprite, kFlyingStarZ);
    return sprite;
}

void CCBPageHomePetLottery::createAndRunTextAction() {
    if (m_expGained < 1) return;
    if (engine::Sprite* text = risingAmount(kExpPicture, m_expGained)) {
        text->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::Ease::exponentialIn(engine::MoveBy::create(kRiseTime, {0, kRise})),
                                  engine::FadeOut::create(kRiseTime)),
            engine::RemoveSelf::create()));
    }
    // Runs even if the text could not be made, because the end of the star's flight is what
    // redraws the pet and allows the next draw.
    starRun();
    m_expGained = 0;
}

void CCBPageHomePetLottery::starRun() {
    engine::Sprite* star = engine::Sprite::create(kFlyingStar);
    // Without a star there is no flight to wait for, so the next draw is allowed at once.
    if (!star) return setRunStop();
    if (engine::Scale9Sprite* board = m_lotteryBG.get()) star->setPosition(board->getPosition());
    addChild(star, kFlyingStarZ);
    // m_star still holds the count from before the draw, so the star flies to the next mark: with
    // 6 stars to tag 17, the seventh. With 10 the lower limit of 9 keeps the target on the last
    // mark, tag 20.
    engine::Node* mark = getChildByTag(std::min(m_star, kStars - 1) + kFirstStarTag);
    const engine::Vec2 to = mark ? mark->getPosition() : star->getPosition();
    // The star hides on arrival and the page rests for a second; actionEnd then removes it.
    star->runAction(engine::Sequence::create(
        engine::MoveTo::create(kStarFlight, to), engine::Hide::create(), engine::DelayTime::create(kStarPause),
        engine::CallFuncN::create(engine::Callback<engine::Node*>(this, &CCBPageHomePetLottery::actionEnd))));
}

void CCBPageHomePetLottery::actionEnd(engine::Node* node) {
    if (node) node->removeFromParent(true);
    // Only now do the new stars and experience appear, so the mark seems to be lit by the star
    // that flew to it.
    changePetInfo();
    m_ready = true;
}

// Plays the coins given back. The next draw is allowed after the rise of 1.5 seconds and a pause
// of 0.5, or at once if the picture cannot be made.
void CCBPageHomePetLottery::returnCash() {
    if (engine::Sprite* text = risingAmount(kReturnPicture, m_cashReturned)) {
        text->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::Ease::exponentialIn(engine::MoveBy::create(kRiseTime, {0, kRise})),
                                  engine::FadeOut::create(kRiseTime)),
            engine::DelayTime::create(kReturnPause),
            engine::CallFunc::create(engine::Callback<>(this, &CCBPageHomePetLottery::setRunStop)),
            engine::RemoveSelf::create()));
    } else {
        setRunStop();
    }
    // Cleared so that a later walk does not play the same amount again; the digits have been built
    // from it by now.
    m_cashReturned = 0;
}

// Ends the wait, whatever the name suggests: it opens the buttons for the next draw and stops no
// action.
void CCBPageHomePetLottery::setRunStop() { m_ready = true; }

void CCBPageHomePetLottery::lightAction(float) {}

PageBase* CCBPageHomePetLottery::gallerySample() {
    static engine::RefPtr<PNPetInfo> pet;
    static engine::RefPtr<LotteryInfo> info;
    // Made once and kept between calls, so the sample's clock and draw count go on from where they
    // were, while the model below is filled afresh each time.
    if (!pet) {
        pet = PNPetInfo::create();
        pet->confId = PNPetInfo::kGirl;
        pet->form = 3;
        pet->level = 3;
        pet->star = 6;
        pet->exp = 340;
        pet->maxExp = 500;
        info = LotteryInfo::create();
        info->cash = 10000;
        info->mcash = 10;
        info->number = 3;
        info->maxNumber = 10;
        info->leftTime = 1785;
        info->intervalTime = 1800;
    }
    PetModel* model = PetModel::getInstance();
    // Filled before the page is loaded, because onCCBLoaded reads the lit stall and the prices
    // from the model.
    model->view = {1, 0, 0, 0, 0, 0};
    model->cash = {10000, 20000, 30000, 40000, 50000, 60000};
    model->mcash = {10, 20, 30, 40, 50, 60};
    engine::RefPtr<PageBase> page(PNCCBLoader::loadPage(kPageId));
    auto* lottery = dynamic_cast<CCBPageHomePetLottery*>(page.get());
    if (!lottery) return nullptr;
    lottery->setMaskShow();
    lottery->setGoldAndCash();
    lottery->initWithInfo(pet.get(), info.get());
    View::toPage(lottery);
    return lottery;
}
