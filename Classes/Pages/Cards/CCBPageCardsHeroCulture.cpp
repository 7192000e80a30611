/*
 * Trains a hero's attributes in two ways. General training first asks for a roll, shows its
 * differences beside the current figures, and then either confirms it with a second request or
 * drops it locally. Single-attribute training asks in a popup and applies the result with one
 * request, at a price fetched when the page loads. Both share m_busy, which allows one training
 * request at a time, and both write the returned hero to the store before refreshValues reads it
 * back. enterIdle brings the buttons back once a roll has been settled.
 */
#include "Pages/Cards/CCBPageCardsHeroCulture.h"

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "List/PNHeroUpshot.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/NoIngotBox.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCActionUtil.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kModule = "Hero";
constexpr const char* kUpgradeBundle = "211";
constexpr const char* kValueBundle = "CCBUnitHeroValue";
constexpr const char* kGreenArrow = "p01_common/icon_arrow_green.png";
constexpr const char* kRedArrow = "p01_common/icon_arrow_red.png";
constexpr engine::Color3B kGain{192, 254, 32};
constexpr engine::Color3B kLoss{255, 0, 0};
// Offset of the arrow from the position of its value, in the coordinates of their common parent.
constexpr float kArrowDx = 20.f;
constexpr float kArrowDy = 5.f;
constexpr float kArrowTravel = 5.f;
constexpr float kPulseSeconds = 0.5f;

std::string decimal(int n) { return std::to_string(n); }

// Moves by dy and back again, so the repeats do not drift. With 0.5 seconds each way a full cycle
// lasts one second; a negative dy starts downwards.
engine::RepeatForever* bobbing(float dy) {
    return engine::RepeatForever::create(engine::Sequence::create(engine::MoveBy::create(kPulseSeconds, {0, dy}),
                                                                  engine::MoveBy::create(kPulseSeconds, {0, -dy})));
}

}  // namespace

CCBPageCardsHeroCulture::CCBPageCardsHeroCulture() : PageBase(kPageId), CCBNode_RadioGroup(this, {}) {}

// The strings must match the node names in the page's layout; the methods below test each pointer
// before use.
void CCBPageCardsHeroCulture::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("info", m_info);
    bind("potentialTitle", m_potentialTitle);
    bind("oldTitle", m_oldTitle);
    bind("newTitle", m_newTitle);
    bind("oldLife", m_oldLife);
    bind("oldAttack", m_oldAttack);
    bind("oldDefense", m_oldDefense);
    bind("oldPower", m_oldPower);
    bind("newLife", m_newLife);
    bind("newAttack", m_newAttack);
    bind("newDefense", m_newDefense);
    bind("newPower", m_newPower);
    bind("tipLabel", m_tipLabel);
    bind("nameLabel1", m_nameLabel1);
    bind("nameLabel2", m_nameLabel2);
    bind("desc_culture", m_descCulture);
    bind("goldCount", m_goldCount);
    bind("cashCount", m_cashCount);
    bind("goldName", m_goldName);
    bind("cashName", m_cashName);
    bind("needCount", m_needCount);
    bind("confirmBtn", m_confirmBtn);
    bind("cultureBtn", m_cultureBtn);
    bind("discardBtn", m_discardBtn);
    bind("lifeBtn", m_lifeBtn);
    bind("attackBtn", m_attackBtn);
    bind("defenceBtn", m_defenceBtn);
}

void CCBPageCardsHeroCulture::onCCBLoaded() {
    // On a tall screen the card and the values rise under the tab bar, the payment and the buttons
    // keep to the menu bar and the panel reaches between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    // The page picks up its hero from the shared currentHero, so that has to be set before the
    // layout loads. Without one, the figures are left for a later initWithHeroInfo.
    if (PNHeroDescInfo* chosen = PNUserData::getInstance()->currentHero.get()) initWithHeroInfo(chosen);
    // Fetches the price and the texts' numbers for single-attribute training; those buttons stay
    // hidden until the reply is in.
    Server::request(kModule, "getAaloneTrainInfo", {}, this, &CCBPageCardsHeroCulture::Hero_getAaloneTrainInfoHandler);
    configButtons();
    configTexts();
    refreshPills();
}

// Resolves the id on each call, so the figures come from the store's present record; an id of 0
// gives null.
PNHeroDescInfo* CCBPageCardsHeroCulture::getHero() const {
    return m_hId ? PNAllHeroData::getInstance()->getHeroInfobyID(m_hId) : nullptr;
}

// Keeps the id alone. A null hero is accepted and blanks the figures.
void CCBPageCardsHeroCulture::initWithHeroInfo(PNHeroDescInfo* hero) {
    m_hId = hero ? hero->hId : 0;
    refreshValues();
}

// Sets the state before a roll: the training button is visible, confirm and discard are hidden.
void CCBPageCardsHeroCulture::configButtons() {
    if (auto* b = m_confirmBtn.get()) {
        b->config(getLang("btn_confirm"), this, &CCBPageCardsHeroCulture::confirmBtnSelector);
        b->setVisible(false);
    }
    if (auto* b = m_cultureBtn.get()) {
        b->config(getLang("name"), this, &CCBPageCardsHeroCulture::cultureBtnSelector);
        b->setVisible(true);
    }
    if (auto* b = m_discardBtn.get()) {
        b->config(getLang("btn_discard"), this, &CCBPageCardsHeroCulture::discardBtnSelector);
        b->setVisible(false);
    }
    if (auto* b = m_lifeBtn.get())
        b->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroCulture::lifeBtnSelector));
    if (auto* b = m_attackBtn.get())
        b->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroCulture::attackBtnSelector));
    if (auto* b = m_defenceBtn.get())
        b->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroCulture::defenceBtnSelector));
    // The single-attribute offers wait for their price.
    showAddButtons(false);
}

void CCBPageCardsHeroCulture::configTexts() {
    if (auto* l = m_nameLabel1.get()) l->setString(getLang("name_1"));
    if (auto* l = m_nameLabel2.get()) l->setString(getLang("name_2"));
    if (auto* l = m_tipLabel.get()) l->setString(getLang("alert_text"));
    if (auto* l = m_descCulture.get()) l->setString(getLang("desc"));
    if (auto* head = getChildByTag<CCBUnitHead>(kPillHeadTag)) head->addIcon(kPillItem);
    // Coins are preselected. cultureBtnSelector reads the choice back through the selected tag.
    configRadioItem(kCoinMode, true);
    configRadioItem(kIngotMode, false);
    if (auto* l = m_goldCount.get()) l->setString(decimal(kCoinPrice));
    if (auto* l = m_cashCount.get()) l->setString(decimal(kIngotPrice));
}

// A bag without an entry for the pill counts as 0 and shows "0/5"; owning 12 shows "12/5". The 5
// is part of the text and separate from kPillsNeeded, so the two must be kept in step.
void CCBPageCardsHeroCulture::refreshPills() {
    const PNBagInfo* pills = PNBagData::getInstance()->getBagInfoByID(kPillItem);
    const int owned = pills ? pills->number : 0;
    if (auto* head = getChildByTag<CCBUnitHead>(kPillHeadTag)) head->addCountIcon(owned);
    if (auto* l = m_needCount.get()) l->setString(Lang::format("%d/5", owned));
}

// Redraws the current figures from the store and empties the new column. It serves as the reset
// after a roll is taken or dropped, but leaves the arrows to removeArrows.
void CCBPageCardsHeroCulture::refreshValues() {
    for (const auto& value : {m_newLife, m_newAttack, m_newDefense, m_newPower}) {
        if (auto* v = value.get()) {
            // showDifference leaves these values blinking. Stopping may catch them half faded, so
            // the opacity is set back to full.
            v->stopAllActions();
            v->setOpacity(255);
        }
    }
    PNHeroDescInfo* hero = getHero();
    if (auto* info = m_info.get(); info && hero) info->initWithTypeAndHero(hero->hId);
    auto title = [](const engine::WeakPtr<CCBUnitHeroValue>& value, const std::string& text) {
        if (auto* v = value.get()) v->setTitle(text);
    };
    title(m_potentialTitle, Lang::getString(kValueBundle, "text_potential"));
    title(m_oldTitle, getLang("text_titleOld"));
    title(m_newTitle, getLang("text_titleNew"));
    title(m_oldLife, Lang::getString(kValueBundle, "text_life"));
    title(m_oldAttack, Lang::getString(kValueBundle, "text_attack"));
    title(m_oldDefense, Lang::getString(kValueBundle, "text_defence"));
    title(m_oldPower, Lang::getString(kValueBundle, "text_fight"));
    auto value = [](const engine::WeakPtr<CCBUnitHeroValue>& unit, const std::string& text) {
        if (auto* v = unit.get()) v->setValue(text);
    };
    // Without a hero the figures become empty text rather than zeros.
    value(m_potentialTitle, hero ? decimal(hero->potential) : "");
    value(m_oldLife, hero ? decimal(hero->hp) : "");
    value(m_oldAttack, hero ? decimal(hero->attack) : "");
    value(m_oldDefense, hero ? decimal(hero->defense) : "");
    value(m_oldPower, hero ? decimal(hero->getFightPow()) : "");
    for (const auto& unit : {m_newLife, m_newAttack, m_newDefense, m_newPower}) value(unit, "");
}

// A request to show is granted only if the VIP level is high enough and the price has arrived; a
// request to hide always takes effect. Callers can therefore ask freely without repeating the
// conditions.
void CCBPageCardsHeroCulture::showAddButtons(bool shown) {
    const bool vip = PNUserData::getInstance()->getVipLevel() >= kAddButtonsVip;
    // An offer is never made before its price is known.
    const bool visible = shown && vip && m_aloneInfoArrived;
    for (const auto& b : {m_lifeBtn, m_attackBtn, m_defenceBtn}) {
        if (auto* button = b.get()) button->setVisible(visible);
    }
}

// Ends a roll: clears the flag, swaps the buttons back and offers single-attribute training again.
// Arrows and values must be reset separately by the caller.
void CCBPageCardsHeroCulture::enterIdle() {
    m_rollShown = false;
    if (auto* b = m_confirmBtn.get()) b->setVisible(false);
    if (auto* b = m_discardBtn.get()) b->setVisible(false);
    if (auto* b = m_cultureBtn.get()) b->setVisible(true);
    showAddButtons(true);
}

// --- general training -----------------------------------------------------------------------

void CCBPageCardsHeroCulture::cultureBtnSelector(engine::Node*) {
    // A roll on show has to be confirmed or discarded before the next one can be bought.
    if (m_rollShown || m_busy) return;
    if (!getHero()) return;
    // Hidden for as long as a roll is being bought or decided. The early exits below must show
    // them again, or they would stay hidden although no roll was started.
    showAddButtons(false);
    const PNBagInfo* pills = PNBagData::getInstance()->getBagInfoByID(kPillItem);
    PNUserData* user = PNUserData::getInstance();
    // Checks pills first, then the selected currency, so a player short of both is told about the
    // pills.
    if (!pills || pills->number < kPillsNeeded) {
        MessageBox::open("no_culture_title", "no_culture_text", {MessageBox::toPage("no_culture_page", kPillPage)});
        return showAddButtons(true);
    }
    const bool coinMode = getSelectedTag() == kCoinMode;
    if (coinMode && user->getcash() < kCoinPrice) {
        MessageBox::open("no_cash_title", "no_cash_text", {MessageBox::toPage("no_cash_page", kCoinPage)});
        return showAddButtons(true);
    }
    // Ingots are checked only in ingot mode; in coin mode the first operand ends the test.
    if (!coinMode && NoIngotBox::shortOf(kIngotPrice)) return showAddButtons(true);
    m_busy = true;
    // The payment travels as isGeneral: 1 for coins, 0 for ingots.
    Server::request(kModule, "trainBefore",
                    {{"mod", kModule}, {"do", "trainBefore"}, {"hId", m_hId}, {"isGeneral", coinMode ? 1 : 0}}, this,
                    &CCBPageCardsHeroCulture::Hero_trainBeforeHandler);
}

void CCBPageCardsHeroCulture::Hero_trainBeforeHandler(int code, JsonView reply) {
    // Cleared before the result is examined, so that a failed request does not lock the buttons.
    m_busy = false;
    if (!Server::succeeded(code)) {
        View::error(code);
        return showAddButtons(true);
    }
    // The costs are booked from the reply, each part only if present: the bag changes here, then
    // the two currencies.
    if (reply["change"].isArray()) PNBagData::getInstance()->addBagsByJson(reply["change"]);
    PNUserData* user = PNUserData::getInstance();
    JsonView info = reply["userInfo"];
    if (info["cash"].exists()) user->addCash(info["cash"].asDouble());
    if (info["mcash"].exists()) user->addGold(info["mcash"].asDouble());
    if (reply["changeAtb"].isObject()) showRoll(reply["changeAtb"]);
    // Must come after the bag update above, as it reads the pill count from the bag.
    refreshPills();
    // From here on confirm and discard will act. The hero in the store is still unchanged, since
    // the roll is only a proposal.
    m_rollShown = true;
    if (auto* b = m_confirmBtn.get()) b->setVisible(true);
    if (auto* b = m_discardBtn.get()) b->setVisible(true);
    if (auto* b = m_cultureBtn.get()) b->setVisible(false);
}

void CCBPageCardsHeroCulture::showRoll(JsonView change) {
    // Arrows from an earlier roll would otherwise stay beside the new ones under the same tags.
    removeArrows();
    showDifference(m_newDefense.get(), change["defense"].asInt(), kDefenseArrow);
    showDifference(m_newAttack.get(), change["attack"].asInt(), kAttackArrow);
    showDifference(m_newLife.get(), change["hp"].asInt(), kLifeArrow);
    showDifference(m_newPower.get(), change["fightPower"].asInt(), kPowerArrow);
}

// Writes one signed difference with its colour and arrow: 12 becomes "+12" in green with a green
// arrow, -7 becomes "-7" in red with a red one. Zero shows empty text and gets no arrow.
void CCBPageCardsHeroCulture::showDifference(CCBUnitHeroValue* value, int difference, int arrowTag) {
    if (!value) return;
    value->runAction(CCActionUtil::blinkAction(kPulseSeconds));
    if (difference == 0) return value->setValue("");
    const bool gain = difference > 0;
    // A negative number brings its own minus sign; only the plus has to be written out.
    value->setValue(gain ? Lang::format("+%d", difference) : Lang::format("%d", difference));
    value->setValueColor(gain ? kGain : kLoss);
    engine::Sprite* arrow = engine::Sprite::create(gain ? kGreenArrow : kRedArrow);
    // The tag is how removeArrows finds the arrow later, so each attribute needs its own.
    arrow->setTag(arrowTag);
    arrow->setPosition(value->getPosition() + engine::Vec2{kArrowDx, kArrowDy});
    // Added beside the value rather than inside it, matching the position computed above, and one
    // z step higher so that it draws over the value.
    if (engine::Node* parent = value->getParent()) parent->addChild(arrow, value->getLocalZOrder() + 1);
    // A gain starts its bob upwards by 5, a loss downwards by 5.
    arrow->runAction(bobbing(gain ? kArrowTravel : -kArrowTravel));
}

// Searches the parent of each value for all four tags, so it works whether the values share one
// parent or not. Tags already removed in an earlier pass are simply not found.
void CCBPageCardsHeroCulture::removeArrows() {
    for (const auto& value : {m_newDefense, m_newAttack, m_newLife, m_newPower}) {
        CCBUnitHeroValue* v = value.get();
        // If a value's node is gone, the page itself is searched instead.
        engine::Node* parent = v ? v->getParent() : this;
        if (!parent) continue;
        for (int tag : {kDefenseArrow, kAttackArrow, kLifeArrow, kPowerArrow}) parent->removeChildByTag(tag);
    }
}

void CCBPageCardsHeroCulture::confirmBtnSelector(engine::Node*) {
    if (m_busy) return;
    // Without a roll there is nothing to apply: the player is told to train first and no request
    // is sent.
    if (!m_rollShown) {
        showAddButtons(true);
        return View::prompt(getLang("alert_cultureFirst"));
    }
    if (!getHero()) return;
    m_busy = true;
    Server::request(kModule, "train", {{"hId", m_hId}}, this, &CCBPageCardsHeroCulture::Hero_trainHandler);
}

void CCBPageCardsHeroCulture::Hero_trainHandler(int code, JsonView reply) {
    m_busy = false;
    // On failure the roll, its arrows and the buttons stay, so the player can confirm again or
    // discard.
    if (!Server::succeeded(code)) return View::error(code);
    removeArrows();
    // The store has to be updated before refreshValues, which reads the figures from there.
    PNAllHeroData::getInstance()->updateHeroByJson(reply["heroInfo"]);
    flashHero();
    refreshPills();
    refreshValues();
    enterIdle();
}

void CCBPageCardsHeroCulture::discardBtnSelector(engine::Node*) {
    if (m_busy || !m_rollShown) return;
    // The roll is dropped here; the server forgets it when the next one is asked for.
    removeArrows();
    // The store never received the roll, so redrawing from it restores the old figures.
    refreshValues();
    enterIdle();
}

// Plays the flash over the hero's card; if the card or its surroundings are missing, it is left
// out and the training result still stands.
void CCBPageCardsHeroCulture::flashHero() {
    CCBUnitHeroInfo* info = m_info.get();
    CCBUnitCard* card = info ? info->getCard() : nullptr;
    if (!info || !card || !info->getParent()) return;
    PNHeroUpshot* flash = PNHeroUpshot::create();
    if (!flash) return;
    // The flash becomes a child of the info panel's parent, so the card's position goes through
    // world space into that parent's coordinates.
    flash->setPosition(info->getParent()->convertToNodeSpace(card->convertToWorldSpaceAR({0, 0})));
    info->getParent()->addChild(flash, kFlashZ);
}

// --- single-attribute training ----------------------------------------------------------------

void CCBPageCardsHeroCulture::Hero_getAaloneTrainInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The price is used for the popup text, the ingot check and the later deduction; the other two
    // numbers only fill the popup text.
    m_alonePrice = reply["mcash"].asInt();
    m_potential = reply["potential"].asInt();
    m_swapNumber = reply["swapNumber"].asInt();
    m_aloneInfoArrived = true;
    // The reply can arrive while a roll is being bought or shown. The buttons then stay hidden
    // until enterIdle or a failed roll request asks for them.
    if (!m_rollShown && !m_busy) showAddButtons(true);
}

void CCBPageCardsHeroCulture::lifeBtnSelector(engine::Node*) { aloneTraining(kTrainLife); }
void CCBPageCardsHeroCulture::attackBtnSelector(engine::Node*) { aloneTraining(kTrainAttack); }
void CCBPageCardsHeroCulture::defenceBtnSelector(engine::Node*) { aloneTraining(kTrainDefence); }

// Opens the question for one attribute; the request itself waits for the popup's button.
void CCBPageCardsHeroCulture::aloneTraining(int type) {
    PNHeroDescInfo* hero = getHero();
    if (!hero || !m_aloneInfoArrived || m_busy) return;
    // Remembered in a member because the popup's callback receives only a sender node.
    m_aloneType = type;
    // With the potential at or below the floor, the player is offered a hero upgrade instead of
    // the training.
    if (hero->potential <= kPotentialFloor) {
        MessageBox::open("potential_title", "potential_text",
                         {MessageBox::calling("to_upGrade", this, &CCBPageCardsHeroCulture::upgradeOfferSelector)});
        return;
    }
    CCBPagePopupTip* box = MessageBox::open();
    if (!box) return;
    // Life is the fallback for a type that is neither attack nor defence.
    const char* key = type == kTrainAttack ? "text_attack" : type == kTrainDefence ? "text_defence" : "text_life";
    box->addText(box->getLang("direction_train"),
                 Lang::getStringWithFormat("711", "train_tip", m_potential, m_swapNumber,
                                           Lang::getString(kUpgradeBundle, key), m_alonePrice));
    box->addBtnWithKey("alert_Treasure_btn_1", this, &CCBPageCardsHeroCulture::aloneTrainSelector);
}

void CCBPageCardsHeroCulture::aloneTrainSelector(engine::Node*) {
    // Checked again because the tap comes from the popup, and a request may have begun or the hero
    // may have gone since it opened.
    if (!getHero() || m_busy) return;
    if (NoIngotBox::shortOf(m_alonePrice)) return;
    m_busy = true;
    Server::request(kModule, "aloneTrain", {{"hId", m_hId}, {"type", m_aloneType}}, this,
                    &CCBPageCardsHeroCulture::Hero_aloneTrainHandler);
}

void CCBPageCardsHeroCulture::Hero_aloneTrainHandler(int code, JsonView reply) {
    m_busy = false;
    if (!Server::succeeded(code)) return View::error(code);
    // Only a success closes the popup; after a failure it stays open and the button can be tapped
    // again.
    View::closePopup();
    PNAllHeroData::getInstance()->updateHeroByJson(reply["heroInfo"]);
    flashHero();
    refreshValues();
    PNUserData* user = PNUserData::getInstance();
    // Takes the known price off locally, as this handler reads only heroInfo from the reply,
    // unlike a general roll, whose costs come with it.
    user->spendGold(m_alonePrice);
}

void CCBPageCardsHeroCulture::upgradeOfferSelector(engine::Node*) {
    View::closePopup();
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    // The level limit depends on the hero's star. At the limit a prompt replaces the upgrade page;
    // without a config entry the test is skipped and the page opens.
    if (config && hero->level == ObjectConfig::heroMaxLv(config->star)) {
        return View::prompt(Lang::getString(kUpgradeBundle, "alert_maxLv"));
    }
    auto* upgrade = dynamic_cast<CCBCardUpgradePage*>(PNCCBLoader::loadPage(kUpgradePage));
    if (!upgrade) return;
    // The hero is handed over before the page is shown.
    upgrade->initWithHero(hero);
    View::toPage(upgrade);
}

PageBase* CCBPageCardsHeroCulture::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    // Has to precede loading, since onCCBLoaded takes its hero from currentHero. This changes the
    // shared selection; an empty team leaves it as it was.
    if (!team.empty()) PNUserData::getInstance()->currentHero = team.front();
    PageBase* page = PNCCBLoader::loadPage(kPageId);
    if (!page) return nullptr;
    return View::toPage(page);
}
