/*
 * Runs the draw page for the kind that the recruiting list left in CallCardsModel. Loading takes
 * over kind and countdown, builds a looping row of hero cards and fills the texts. A draw button
 * recounts the heroes, checks gold and room, and sends a request; both buttons share one reply
 * handler. That handler updates the player's data, collects the won ids in m_rewards, restarts the
 * countdown and hands the ids to m_show for display. The countdown also decides whether a single
 * draw is checked against the player's gold.
 */
#include "Pages/Market/CCBPageMarketCallCard.h"

#include <algorithm>

#include "Conf/ObjectConfig.h"
#include "Data/CallCardsModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "List/CCBListItem.h"
#include "List/PNScrollView.h"
#include "Popup/NoIngotBox.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CalculateTime.h"
#include "frame/Counts.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBUtil.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kMarketEvent = "tutorialMarketComplete";
constexpr const char* kRecruitEvent = "tutorialRecruitComplete";
// Kinds up to this one show a countdown line; for later kinds that line is kept hidden.
constexpr int kLastPermanentKind = 3;
// Kinds up to this one have their own texts, tick each second and take a new countdown from a draw
// reply.
constexpr int kLastPricedKind = 4;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr float kCardScale = 0.85f;
constexpr float kSecondsPerCard = 3.0f;
/// About this many cards pass through the window side by side, so that it is never half empty.
constexpr float kCardsInWindow = 2.5f;

}  // namespace

CCBPageMarketCallCard::CCBPageMarketCallCard() : PageBase(kPageId), m_show(RecruitCardShow::create()) {
    m_show->setSoulRims(true);
}

// The same figure is printed on the page and compared with the player's gold. Kind 3 and kind 4
// both cost 300, and an unknown kind gives 0, which no gold check would stop.
int CCBPageMarketCallCard::onePrice(int kind) {
    switch (kind) {
        case 1:
            return 10;
        case 2:
            return 100;
        case 3:
        case 4:
            return 300;
        default:
            return 0;
    }
}

engine::Color3B CCBPageMarketCallCard::setColor(int star) {
    switch (star) {
        case 1:
            return {207, 207, 207};
        case 2:
            return {31, 248, 52};
        case 3:
            return {0, 222, 255};
        case 4:
            return {151, 0, 195};
        case 5:
            return {255, 241, 25};
        default:
            return engine::Color3B::white();
    }
}

void CCBPageMarketCallCard::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("callOne", m_callOne);
    bind("callTen", m_callTen);
    bind("tipLabel", m_tipLabel);
    // The layout names count from 1 and the array from 0: bg_label_1 lands in m_bgLabels[0].
    for (std::size_t i = 0; i < m_bgLabels.size(); ++i) bind(Lang::format("bg_label_%d", int(i) + 1), m_bgLabels[i]);
}

// On a screen taller than the page the title stays under the information bar, as on every other
// page, and the window, the texts and the buttons follow it; the spare height goes under them.
void CCBPageMarketCallCard::onCCBLoaded() {
    // On a tall screen the title and the window rise under the information bar, the draw buttons
    // keep to the menu bar and the lacquer panel with the kind's texts reaches between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    m_kind = CallCardsModel::getInstance()->gettype();
    if (auto* title = m_title.get()) {
        configPageTitle(title, kPageId);
        title->renderTitle(getLangWithKeyFormat("name_%d", m_kind));
        if (CCBUnitButton* right = title->getRightBtn()) right->config(getLang("charge"));
    }
    statisticsHeroCount();
    buildCarousel();
    if (auto* one = m_callOne.get()) one->config(getLang("btn_1"), this, &CCBPageMarketCallCard::oneBtnSelector);
    if (auto* ten = m_callTen.get()) ten->config(getLang("btn_2"), this, &CCBPageMarketCallCard::tenBtnSelector);
    // The comparison is strict, so the ten-draw button appears from VIP level 7.
    const bool tenShown = PNUserData::getInstance()->getVipLevel() > kTenVipLevel;
    if (auto* ten = m_callTen.get()) ten->setVisible(tenShown);
    // With both buttons on show the single one moves to the spot marked in the layout; otherwise
    // it keeps its own place.
    if (engine::Node* place = getChildByTag(kOneBtnPlaceTag); place && tenShown && m_callOne)
        m_callOne->setPosition(place->getPosition());
    // The countdown has to be set before showUI(), which prints it through showTime().
    m_countdown = CallCardsModel::getInstance()->getLeftTime();
    showUI();
    if (m_kind <= kLastPricedKind) schedule(&CCBPageMarketCallCard::updata, kTickSeconds);
}

// Viewport and pool must be known before the first card is added, since spacing and start
// positions come from them. Without a clip no card is made and the rest of the page still works.
void CCBPageMarketCallCard::buildCarousel() {
    m_viewport = PNCCBUtil::getRect(getChildByTag(kViewportTag));
    m_pool = CallCardsModel::getInstance()->getPool(m_kind);
    PNScrollView* clip = PNScrollView::create(getPageTouchPriority() + 1, m_viewport.size);
    if (!clip) return;
    clip->setTouchEnabled(false);
    clip->setPosition(m_viewport.origin);
    addChild(clip);
    m_clip = clip->getContainer();
    for (std::size_t i = 0; i < m_pool.size(); ++i) addHeroCard(m_pool[i], static_cast<int>(i));
}

// Adds one hero at the next free slot and starts it moving left. A hero whose card cannot be
// loaded is skipped.
void CCBPageMarketCallCard::addHeroCard(int confId, int /*index*/) {
    CCBUnitCard* card = CCBUnitCard::loadHeroFromCCB(confId, true, false);
    if (!card || !m_clip) return;
    card->addLevel(m_kind == 1 ? 10 : 1);
    card->hideLevel();
    const ObjectConfig* config = ObjectConfig::getByTag(confId);
    // The name stays on the card's own plate, where the window does not clip it.
    if (engine::Node* name = card->getChildByTag(CCBUnitCard::kNameLabelTag)) {
        if (auto* label = dynamic_cast<engine::Label*>(name)) {
            label->setFontSize(20);
            // A hero without a config gets star 0, which setColor() turns into white.
            label->setColor(setColor(config ? config->star : 0));
        }
    }
    card->setScale(kCardScale);
    // Cards are placed by the slot they take, so that a pool entry that could not be shown leaves no gap.
    const int slot = static_cast<int>(m_cards.size());
    card->setTag(slot);
    const float spacing = cardSpacing();
    // A lone card stands in the middle of the window; otherwise the first card starts half a
    // spacing in.
    const float first = m_pool.size() < 2 ? m_viewport.size.width / 2 : spacing / 2;
    card->setPosition({first + static_cast<float>(slot) * spacing, m_viewport.size.height / 2 + 5});
    m_clip->addChild(card);
    m_cards.emplace_back(card);
    // A pool of one has nothing to follow it, so its card stays still.
    if (m_pool.size() < 2) return;
    // Slot n starts n + 1 spacings away from the exit point and gets n + 1 times three seconds, so
    // all cards move at one speed and keep their distance. Slot 0 travels one spacing in 3
    // seconds, slot 2 three spacings in 9.
    card->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSecondsPerCard * static_cast<float>(slot + 1), {-spacing / 2, card->getPositionY()}),
         engine::CallFuncN::create({this, &CCBPageMarketCallCard::cardArrived})}));
}

float CCBPageMarketCallCard::cardSpacing() const {
    // A card that leaves on the left comes back behind the last one; with few cards they stand
    // wider apart, so that it comes back outside the window.
    const float width = m_viewport.size.width;
    const float few = m_pool.size() > 1 ? width / static_cast<float>(m_pool.size() - 1) : width;
    // For a window 500 wide, six cards give max(200, 100) = 200, three give 250 and two give 500.
    // The outer limit keeps the spacing from exceeding the window.
    return std::min(width, std::max(width / kCardsInWindow, few));
}

void CCBPageMarketCallCard::cardArrived(engine::Node* card) {
    // The card goes behind the card that went before it, and passes by again.
    const int count = static_cast<int>(m_cards.size());
    // Tags are slots in m_cards, and adding the count before the modulo lets slot 0 wrap to the
    // last: with five cards, (0 + 5 - 1) % 5 = 4.
    const int previous = (card->getTag() + count - 1) % count;
    engine::Node* before = m_cards[previous].get();
    const float spacing = cardSpacing();
    // The position is taken from where the previous card is now, not from a fixed start, so small
    // timing errors do not add up. If that card is gone, the count starts at half a spacing.
    card->setPositionX((before ? before->getPositionX() : spacing / 2) + spacing);
    const float travel = card->getPositionX() + spacing / 2;
    // Time grows with the distance to cover. With five cards in a pool of five and a spacing of
    // 200, a travel of 1000 takes 3 * 5 * 1000 / (200 * 5) = 15 seconds, again 3 seconds per
    // spacing.
    const float seconds = kSecondsPerCard * static_cast<float>(m_pool.size()) * travel / (spacing * count);
    card->runAction(engine::Sequence::create({engine::MoveTo::create(seconds, {-spacing / 2, card->getPositionY()}),
                                              engine::CallFuncN::create({this, &CCBPageMarketCallCard::cardArrived})}));
}

void CCBPageMarketCallCard::setLabel(engine::WeakPtr<engine::Label>& label, const std::string& text, bool visible) {
    if (engine::Label* l = label.get()) {
        l->setString(text);
        l->setVisible(visible);
    }
}

// Fills the labels from a table indexed by kind - 1. A kind outside 1 to 4 skips the table and
// keeps whatever the layout put in those four labels.
void CCBPageMarketCallCard::showUI() {
    struct Texts {
        const char* first;
        int firstNumber;
        const char* third;
        const char* tip;
    };
    static constexpr Texts kTexts[] = {
        {"dec_4", 0, nullptr, "dec_5"},
        {"dec_1", 3, "dec_12", "dec_6"},
        {"dec_1", 4, "dec_13", "dec_7"},
        {"dec_1", 4, "dec_9", "dec_8"},
    };
    if (m_kind >= 1 && m_kind <= kLastPricedKind) {
        const Texts& t = kTexts[m_kind - 1];
        // A firstNumber of 0 marks a text without a number, which is fetched unformatted.
        setLabel(m_bgLabels[0], t.firstNumber ? getLangWithFormat(t.first, t.firstNumber) : getLang(t.first));
        setLabel(m_bgLabels[1], getLangWithFormat("dec_2", onePrice(m_kind)));
        // A kind without a third text gets an empty label that is also hidden.
        setLabel(m_bgLabels[2], t.third ? getLang(t.third) : std::string(), t.third != nullptr);
        setLabel(m_tipLabel, getLang(t.tip));
    }
    showTime(true);
    setLabel(m_bgLabels[3], getLang("dec_15"));
    setLabel(m_bgLabels[4], getLangWithFormat("dec_16", CallCardsModel::getInstance()->getTenPrice(m_kind)));
}

void CCBPageMarketCallCard::showTime(bool) {
    // Later kinds get days and hours, in a label that stays hidden: 93600 seconds become 1 day and
    // 2 hours.
    if (m_kind > kLastPermanentKind) {
        setLabel(m_bgLabels[5],
                 Lang::format(Lang::getString("511", "left_time"), m_countdown / kSecondsPerDay,
                              m_countdown % kSecondsPerDay / kSecondsPerHour),
                 false);
        return;
    }
    setLabel(m_bgLabels[5],
             m_countdown > 0 ? getLangWithFormat("dec_11", calculateTime(m_countdown)) : getLang("dec_10"));
}

void CCBPageMarketCallCard::updata(float) {
    // The floor of 0 matters because the tick goes on after the countdown has ended, and
    // showTime() then prints the other text.
    m_countdown = std::max(0, m_countdown - 1);
    showTime(true);
}

void CCBPageMarketCallCard::statisticsHeroCount() {
    m_heroCount = static_cast<int>(PNAllHeroData::getInstance()->getHerosByCondition(3, 5, 1, 0).size());
}

void CCBPageMarketCallCard::oneBtnSelector(engine::Node*) {
    // Counted anew at each press, since earlier draws may have added heroes.
    statisticsHeroCount();
    // Only the gold kinds are checked here; any other kind is left to the server.
    if (m_kind >= 1 && m_kind <= CallCardsModel::kKinds) {
        const int price = onePrice(m_kind);
        // Gold is compared only while the countdown runs; at 0 the request goes out without a
        // price check here. The hero limit applies either way.
        if (m_countdown > 0 && PNUserData::getInstance()->getgold() < price) return showTheBuyMarket();
        if (m_heroCount >= VipPackModel::getInstance()->getMaxBagCardNum()) return openPopup();
    }
    Server::request("Market_Lottery", "getAward", Server::requestData("id", m_kind), this,
                    &CCBPageMarketCallCard::Market_Lottery_getAwardHandler);
}

void CCBPageMarketCallCard::tenBtnSelector(engine::Node*) {
    statisticsHeroCount();
    if (PNUserData::getInstance()->getgold() < CallCardsModel::getInstance()->getTenPrice(m_kind))
        return showTheBuyMarket();
    // Ten heroes must fit, so a limit of 50 lets a count of 40 through and stops at 41.
    if (m_heroCount >= VipPackModel::getInstance()->getMaxBagCardNum() - (kTenDraws - 1)) return openPopup();
    Server::request("Market_Lottery", "getAward", {{"id", m_kind}, {"isTen", "1"}}, this,
                    &CCBPageMarketCallCard::Market_Lottery_getAwardHandler);
}

void CCBPageMarketCallCard::pageSelector(engine::Node*) { View::toPage(kPaymentPage); }

void CCBPageMarketCallCard::openPopup() {
    MessageBox::open("hero_full_title", "hero_full_text", {MessageBox::toPage("hero_full_page", kHeroListPage)});
}

void CCBPageMarketCallCard::showTheBuyMarket() { NoIngotBox::open(); }

void CCBPageMarketCallCard::Market_Lottery_getAwardHandler(int code, JsonView reply) {
    // A failed draw returns before anything is changed, so data, rewards and countdown stay as
    // they were.
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    if (reply["userInfo"]["mcash"].exists()) user->addGold(reply["userInfo"]["mcash"].asDouble());
    if (reply["userInfo"]["cash"].exists()) user->addCash(reply["userInfo"]["cash"].asDouble());
    if (reply["change"].exists()) PNBagData::getInstance()->addBagsByJson(reply["change"]);
    m_rewards.clear();
    JsonView heroes = reply["heroInfo"];
    // One level serves the whole show and comes from the first hero. A reply without heroes leaves
    // the earlier level in place.
    if (heroes.exists() && !heroes.elements().empty()) m_rewardLevel = heroes.elements()[0]["level"].asInt();
    for (const JsonView& hero : heroes.elements()) {
        PNAllHeroData::getInstance()->addOneHeroByJson(hero);
        // Heroes are listed before the other things won, and this is the order handed to the show.
        m_rewards.push_back(hero["confId"].asInt());
    }
    for (const JsonView& thing : reply["change"].elements()) m_rewards.push_back(thing["confId"].asInt());
    // Each soul count that the reply names grows by it.
    JsonView delta = reply["delta"];
    if (delta["goldSoul"].exists())
        user->setGoldSprite(Counts::moved(user->getGoldSprite(), delta["goldSoul"].asInt()));
    if (delta["purpleSoul"].exists())
        user->setPurpleSprite(Counts::moved(user->getPurpleSprite(), delta["purpleSoul"].asInt()));
    // Countdowns are keyed by the kind written as text. Taking the new value here lets the page
    // run on without asking for the details again.
    JsonView info = reply["lotteryInfo"][std::to_string(m_kind)];
    if (m_kind <= kLastPricedKind && info.exists()) {
        m_countdown = info["leftTime"].asInt();
        showTime(true);
    }
    if (m_rewards.empty()) {
        // Nothing to show: the guide still hears that the draw happened and ended.
        if (!TutorialManager::playerGuideComplete()) {
            Event::post(kMarketEvent);
            Event::post(kRecruitEvent);
        }
        return;
    }
    // m_rewards and m_rewardLevel must be complete by now, because the show is given both at its
    // start.
    playMovie(false);
    if (!TutorialManager::playerGuideComplete()) Event::post(kMarketEvent);
}

void CCBPageMarketCallCard::playMovie(bool) { m_show->start(m_rewards, m_rewardLevel); }

// Puts into the model what the recruiting list would have left there, before the page opens and
// reads it. A pool that is already filled is kept, and a countdown of 0 lets the single draw skip
// the gold check.
PageBase* CCBPageMarketCallCard::gallerySample() {
    CallCardsModel* model = CallCardsModel::getInstance();
    model->settype(1);
    model->setLeftTime(0);
    if (model->getPool(1).empty()) {
        Json::Value pool(Json::arrayValue);
        for (int confId : {4357, 4353, 4354, 4355, 4356}) pool.append(confId);
        model->parseFristConfigId(JsonView(pool));
    }
    model->setTenPrice(1, 90);
    return View::toPage(kPageId);
}
