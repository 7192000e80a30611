/*
 * Draws one hero's treasure lattices, keeps track of the selected one and sends the requests that
 * open a lattice or put a treasure in. The hero is held as an id and fetched from the store at
 * each step, so a reply handler updates the stores first and changeInfo then redraws from them. A
 * tap enters at itemSelector and ends in a selection, an opening offer or the replace page, whose
 * choice returns through replaceChosen. Selection indexes count from 0, while lattice tags and the
 * place sent to the server count from 1.
 */
#include "Pages/Cards/CCBPageCardsTreasure.h"

#include <array>

#include "Conf/HeroConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "Data/TreasureModel.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsTreasureReplace.h"
#include "Pages/Cards/TreasureLattices.h"
#include "Panels/CCBTeamPanel.h"
#include "Popup/CCBPagePopupOpenLattice.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/NoIngotBox.h"
#include "Units/CCBUnitColorPopup.h"
#include "Units/CCBUnitHead.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_Selector.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Entry 0 belongs to lattice 2, since offerLattice indexes this table and kOfferKeys with the
// lattice number minus 2. Its range check measures this table only, so the two must keep the same
// length.
constexpr std::array<int, 3> kOpeningItems{2398, 2498, 2598};
constexpr std::array<const char*, 3> kOfferKeys{"treasure_open1", "treasure_open2", "treasure_open3"};
constexpr int kFirstMarker = 10;
// The turn is repeated without end, so two rounds of 180 degrees make one full turn in 10 seconds.
constexpr float kTurnSeconds = 5.0f;
constexpr float kTurnDegrees = 180.0f;
constexpr float kFadeSeconds = 1.0f;
constexpr int kFadedOpacity = 100;
constexpr int kFullOpacity = 255;
constexpr const char* kCelebrationNpc = "p10_home/pet_girl_status2.png";
constexpr const char* kCelebrationFont = "font/font_open_treasure_box.png";
constexpr const char* kCelebrationImg = "p01_common/unlockicon.png";
constexpr float kCelebrationStretch = 1.0f;

// Accepts null, so callers can pass a tag lookup or the get() of a weak member unchecked.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

std::string missingTreasureText(int eId) {
    return Lang::format("Alert in PageCardsTerasure. Treasure info is Null, treasure id = %d", eId);
}

}  // namespace

// The frames of kStickSheet go into the shared sprite frame cache here and are taken out in the
// destructor, so both calls must name the same sheet.
CCBPageCardsTreasure::CCBPageCardsTreasure() : PageBase(kPageId), CCBNode_RadioGroup(this, {}) {
    m_withTeamPanel = true;
    engine::SpriteFrameCache::get().addSpriteFramesWithFile(kStickSheet);
}

CCBPageCardsTreasure::~CCBPageCardsTreasure() {
    engine::SpriteFrameCache::get().removeSpriteFramesFromFile(kStickSheet);
}

// The strings have to match the member names in the page's layout. The members are weak pointers,
// which is why later code tests each one before using it.
void CCBPageCardsTreasure::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("upgradeBtn", m_upgradeBtn);
    bind("changeBtn", m_changeBtn);
    bind("compoundBtn", m_compoundBtn);
    bind("treasureBtn", m_treasureBtn);
    bind("removeBtn", m_removeBtn);
    bind("info", m_info);
    bind("descLabel", m_descLabel);
}

void CCBPageCardsTreasure::onCCBLoaded() {
    CCBPage_ScrollList::spreadOverTallScreen(this);
    auto configure = [this](CCBUnitButton* button, const char* key,
                            void (CCBPageCardsTreasure::*handler)(engine::Node*)) {
        if (button) button->config(getLang(key), this, handler);
    };
    configure(m_upgradeBtn.get(), "btn_upgrade", &CCBPageCardsTreasure::upgradeBtnSelector);
    configure(m_changeBtn.get(), "btn_ware", &CCBPageCardsTreasure::changeBtnSelector);
    configure(m_compoundBtn.get(), "btn_compound", &CCBPageCardsTreasure::compoundBtnSelector);
    configure(m_treasureBtn.get(), "btn_treasure", &CCBPageCardsTreasure::treasureBtnSelector);
    configure(m_removeBtn.get(), "btn_remove", &CCBPageCardsTreasure::removeBtnSelector);
    show(m_compoundBtn.get(), false);
    // Two endless actions run side by side on the decoration: the turn, and a fade down to opacity
    // 100 in one second and back to 255 in the next.
    if (engine::Node* decoration = getChildByTag(kDecorationTag)) {
        decoration->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
        decoration->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(kFadeSeconds, kFadedOpacity), engine::FadeTo::create(kFadeSeconds, kFullOpacity))));
    }
    // The lattices are radio items 1 to 4. They start unselected but enabled; a selection appears
    // once a hero is known and changeInfo runs.
    for (int n = 1; n <= kLatticeCount; ++n) {
        if (CCBUnitRadioButton* item = configRadioItem(n, false)) {
            item->setSelected(false);
            item->setEnabled(true);
        }
    }
}

// An id of 0 means that no hero has been chosen yet. The lookup is repeated on each call instead
// of keeping the pointer, so callers must handle null each time.
PNHeroDescInfo* CCBPageCardsTreasure::getHero() const {
    return m_hId > 0 ? PNAllHeroData::getInstance()->getHeroInfobyID(m_hId) : nullptr;
}

CCBUnitHead* CCBPageCardsTreasure::lattice(int n) const { return getChildByTag<CCBUnitHead>(n); }

int CCBPageCardsTreasure::shownLattices(int heroStar) { return TreasureLattices::shownCount(heroStar); }

// treasureGroup has one entry per opened lattice, with 0 for an opened but empty one, so its size
// is the opened count. A group of {57, 0} means two opened lattices, the second empty, and lattice
// 3 is the next to open.
int CCBPageCardsTreasure::openedCount() const {
    const PNHeroDescInfo* hero = getHero();
    return hero ? static_cast<int>(hero->treasureGroup.size()) : 0;
}

// 0 stands for an empty lattice, a locked one and a missing hero alike; a caller that must tell
// locked from empty has to compare with openedCount, as itemSelector does.
int CCBPageCardsTreasure::treasureIdAt(int index) const {
    const PNHeroDescInfo* hero = getHero();
    if (!hero || index < 0 || index >= static_cast<int>(hero->treasureGroup.size())) return 0;
    return hero->treasureGroup[static_cast<std::size_t>(index)];
}

// --- the team strip ---------------------------------------------------------------------------------

void CCBPageCardsTreasure::onTeamPanelShown() {
    // Without a strip, or with no hero selected in it, the page keeps what it shows.
    CCBTeamPanel* strip = View::teamPanel();
    const PNHeroDescInfo* hero = strip ? strip->getSelectedHero() : nullptr;
    if (hero) initWithConfID(hero->hId);
}

// Only the id is taken from the pointer; changeInfo then looks the hero up in the store.
void CCBPageCardsTreasure::onTeamPanelSelectedHero(PNHeroDescInfo* hero) {
    if (!hero) return;
    m_hId = hero->hId;
    changeInfo();
}

// An id the store does not know leaves the current hero in place. The info panel is set up for the
// hero before changeInfo asks it to show that hero's details.
void CCBPageCardsTreasure::initWithConfID(int hId) {
    if (!PNAllHeroData::getInstance()->getHeroInfobyID(hId)) return;
    m_hId = hId;
    if (auto* info = m_info.get()) info->initWithTypeAndHero(hId);
    changeInfo();
}

// --- drawing ----------------------------------------------------------------------------------------

void CCBPageCardsTreasure::changeInfo() {
    // Redraws everything from the store, after a change of hero or a reply that altered the hero.
    // The selection goes back to the first lattice each time.
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    m_selected = -1;
    if (auto* info = m_info.get()) info->changeHeroInfo(hero, true);
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    placeLattices(config ? config->star : 0);
    for (int n = 1; n <= kLatticeCount; ++n) drawLattice(n, *hero);
    // This has to follow the drawing loop, because drawLattice clears the selected mark of each
    // lattice it draws.
    selectIndex(0);
    // Passing false for tapped keeps an empty first lattice from starting the choice of a treasure
    // by itself on a redraw.
    refreshTreasureInfo(0, false);
}

void CCBPageCardsTreasure::placeLattices(int heroStar) { TreasureLattices::place(this, heroStar); }

void CCBPageCardsTreasure::drawLattice(int n, const PNHeroDescInfo& hero) {
    CCBUnitHead* head = lattice(n);
    if (!head) return;
    // The lock picture of lattice n has tag n + 20, so that of lattice 3 has tag 23. Removing it
    // first keeps redraws from piling up locks and clears the lock of a lattice that has just been
    // opened.
    head->removeChildByTag(n + kLockTagOffset);
    head->setEnabled(true);
    head->addIconNone();
    head->setSelected(false);
    // With two entries in the group, lattices 3 and 4 get the lock. They stay enabled, since a tap
    // on a locked lattice is what leads to the opening offer.
    if (n > static_cast<int>(hero.treasureGroup.size())) {
        head->addChild(engine::Sprite::create(kLockPicture), 1, n + kLockTagOffset);
        return;
    }
    const int eId = hero.treasureGroup[static_cast<std::size_t>(n - 1)];
    if (eId == 0) return;
    const TreasureConfig* config = PNTreasureGroupData::getInstance()->getTreasureConfigById(eId);
    // A treasure id without a configuration is logged and reported to the server, and the lattice
    // keeps its empty look.
    if (!config) {
        const std::string text = missingTreasureText(eId);
        engine::logInfo("{}", text);
        Server::sendError(text);
        return;
    }
    head->addIcon(config->getIcon(), config->star);
}

// An index of -1 clears all the marks, because no lattice has the number 0.
void CCBPageCardsTreasure::selectIndex(int index) {
    m_selected = index;
    for (int n = 1; n <= kLatticeCount; ++n) {
        if (CCBUnitHead* head = lattice(n)) head->setSelected(n == index + 1);
    }
}

void CCBPageCardsTreasure::refreshTreasureInfo(int index, bool tapped) {
    // No configuration counts as an empty lattice: the description is hidden and the change button
    // offers to put a treasure in. If the player tapped it, the choice starts at once, as if that
    // button had been pressed.
    const TreasureConfig* config = PNTreasureGroupData::getInstance()->getTreasureConfigById(treasureIdAt(index));
    engine::Node* frame = getChildByTag(kDescFrameTag);
    if (config) {
        show(frame, true);
        if (auto* label = m_descLabel.get()) {
            label->setVisible(true);
            label->setString(
                Lang::insertEnter(Lang::format("%s：%s", config->getName(), config->getDesc()), kDescLineUnits));
        }
        if (auto* change = m_changeBtn.get()) change->config(getLang("btn_replace"));
        return;
    }
    show(frame, false);
    show(m_descLabel.get(), false);
    if (auto* change = m_changeBtn.get()) change->config(getLang("btn_ware"));
    if (tapped) changeBtnSelector(nullptr);
}

// --- the lattices -----------------------------------------------------------------------------------

void CCBPageCardsTreasure::itemSelector(engine::Node* node) {
    if (!node || !getHero()) return;
    const int n = node->getTag();
    const int opened = openedCount();
    // With two opened lattices, a tap on 1 or 2 selects it, a tap on 3 brings the offer, and a tap
    // on 4 only prompts, naming lattice 3.
    if (n <= opened) {
        // The selection must be set first: on an empty lattice refreshTreasureInfo goes on to
        // changeBtnSelector, which reads m_selected.
        selectIndex(n - 1);
        refreshTreasureInfo(n - 1, true);
        return;
    }
    // The tapped lattice keeps the look of the one selected before.
    selectIndex(m_selected);
    if (n == opened + 1) return offerLattice(n);
    View::prompt(Lang::format(getLang("treasure_tip"), n - 1));
}

void CCBPageCardsTreasure::offerLattice(int n) {
    const std::vector<int>& prices = PNUserData::getInstance()->openBoxMcash;
    const int priceIndex = n - 2;
    // Without a price (the first lattice, or a price the server did not give) nothing is offered.
    if (priceIndex < 0 || priceIndex >= static_cast<int>(prices.size()) ||
        priceIndex >= static_cast<int>(kOpeningItems.size())) {
        engine::logMissing(fmt::format("treasure lattices: no price for lattice {}", n));
        return;
    }
    const int price = prices[static_cast<std::size_t>(priceIndex)];
    // Kept for openLatticeSelector, which runs later from the popup's button and receives no
    // lattice number.
    m_opening = n;
    m_openingItem = kOpeningItems[static_cast<std::size_t>(priceIndex)];
    const int ingots = static_cast<int>(PNUserData::getInstance()->getgold());
    auto* popup = dynamic_cast<CCBPagePopupOpenLattice*>(PopupManager::getInstance()->open(kOpenPopup));
    if (!popup) return;
    const std::string offer = Lang::format(getLang(kOfferKeys[static_cast<std::size_t>(priceIndex)]), price);
    // Ingots equal to the price count as too few.
    if (ingots > price) {
        // Both branches show the same offer and differ only in the handler of the button. At a
        // price of 50, a player with 51 ingots gets the opening request and one with 50 gets the
        // box for missing ingots.
        popup->initLattice(getLang("gold_name"), getLang("btn"), offer, price, ingots, m_openingItem, this,
                           &CCBPageCardsTreasure::openLatticeSelector);
    } else {
        popup->initLattice(getLang("gold_name"), getLang("btn"), offer, price, ingots, m_openingItem, this,
                           &CCBPageCardsTreasure::noIngotSelector);
    }
}

void CCBPageCardsTreasure::openLatticeSelector(engine::Node*) {
    const PNHeroDescInfo* hero = getHero();
    // m_sending blocks a second opening request until the first has been answered.
    if (!hero || m_sending) return;
    PopupManager::getInstance()->close();
    m_sending = true;
    Server::request("Hero", "openTreasureBox",
                    {{"hId", Lang::formatInt(hero->hId)}, {"place", Lang::formatInt(m_opening)}}, this,
                    &CCBPageCardsTreasure::Hero_openTreasureBoxHandler);
}

void CCBPageCardsTreasure::noIngotSelector(engine::Node*) { NoIngotBox::open(); }

void CCBPageCardsTreasure::Hero_openTreasureBoxHandler(int code, JsonView reply) {
    // Cleared before the result is checked, so that a refused request does not block the next
    // attempt.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNAllHeroData::getInstance()->updateHeroByJson(reply["heroInfo"][0]);
    PNUserData* user = PNUserData::getInstance();
    // The amount is added to the player's ingots, so the reply must carry the change and not the
    // new total.
    user->addGold(reply["delta"]["mcash"].asDouble());
    // With openBox in the reply the redraw waits for the celebration's button, which calls
    // celebrationSelector; otherwise it happens at once.
    if (!reply["openBox"].exists()) return changeInfo();
    showCelebration();
}

void CCBPageCardsTreasure::showCelebration() {
    CCBUnitColorPopup* popup = PopupManager::getInstance()->openColorPopup(
        true, Lang::btnConfirm(), kCelebrationNpc, kCelebrationStretch, kCelebrationFont, "", kCelebrationImg);
    // If the popup does not open, no button will bring the redraw, so it is done here.
    if (!popup) return changeInfo();
    popup->setBtnSelector(this, &CCBPageCardsTreasure::celebrationSelector);
}

void CCBPageCardsTreasure::celebrationSelector(engine::Node*) { changeInfo(); }

// --- putting a treasure in --------------------------------------------------------------------------

void CCBPageCardsTreasure::changeBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    // Checked before the selected lattice is looked at, so with no unused treasure neither filling
    // nor replacing gets any further.
    if (!PNTreasureGroupData::getInstance()->haveTreasureUnused())
        return View::prompt(getLang("alert_noTreasureReplace"));
    if (m_selected < 0) selectIndex(0);
    PNTreasureGroupData* store = PNTreasureGroupData::getInstance();
    const TreasureConfig* worn = store->getTreasureConfigById(treasureIdAt(m_selected));
    if (!worn) {
        // Nothing is replaced, so no configuration is kept out of the choice.
        TreasureModel::getInstance()->setReplaceConfId(0);
        PageBase* page = View::toPage(kReplacePage, PageData(hero->hId));
        if (auto* pick = dynamic_cast<CCNode_Selector*>(page))
            pick->setSelector(this, &CCBPageCardsTreasure::replaceChosen);
        return;
    }
    // Stored before the question is asked, because replaceConfirmSelector opens the replace page
    // without passing the configuration on.
    TreasureModel::getInstance()->setReplaceConfId(worn->tag);
    CCBPagePopupTip* box = MessageBox::open();
    if (!box) return;
    box->addText("", box->getLang("alert_Treasure_text"));
    box->addBtnWithKey("alert_Treasure_btn_1", this, &CCBPageCardsTreasure::replaceConfirmSelector);
    box->addCloseBtn(Lang::btnCancel());
}

void CCBPageCardsTreasure::replaceConfirmSelector(engine::Node*) {
    PopupManager::getInstance()->close();
    PageBase* page = View::toPage(kReplacePage);
    // Registers replaceChosen for the player's choice, as the path for an empty lattice does.
    if (auto* pick = dynamic_cast<CCNode_Selector*>(page))
        pick->setSelector(this, &CCBPageCardsTreasure::replaceChosen);
}

void CCBPageCardsTreasure::replaceChosen(engine::Node* sender) {
    // The sender is expected to be the replace page itself, which is asked for its treasure id.
    // Any other sender counts as no choice, and nothing is sent.
    const auto* pick = dynamic_cast<const CCBPageCardsTreasureReplace*>(sender);
    m_chosenTreasure = pick ? pick->getTreasureId() : 0;
    const PNHeroDescInfo* hero = getHero();
    if (m_chosenTreasure == 0 || !hero || m_selected < 0) return;
    // The server counts places from 1, so selection 0 is sent as place 1.
    Server::request("Hero", "wearTreasure",
                    {{"eId", Lang::formatInt(m_chosenTreasure)},
                     {"hId", Lang::formatInt(hero->hId)},
                     {"place", Lang::formatInt(m_selected + 1)}},
                    this, &CCBPageCardsTreasure::Hero_wearTreasureHandler);
}

void CCBPageCardsTreasure::Hero_wearTreasureHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The hero and the treasure store are both brought up to date before the redraw, since drawing
    // a lattice reads the treasure id from one and its configuration through the other.
    PNAllHeroData::getInstance()->updateHeroByJson(reply["heroInfo"][0]);
    PNTreasureGroupData* store = PNTreasureGroupData::getInstance();
    store->refreshTreasureByJson(reply["treasure"]);
    store->removeTreasure(reply["delTreasure"][0].asInt());
    if (!reply["openBox"].exists()) return changeInfo();
    showCelebration();
}

// --- the other doors --------------------------------------------------------------------------------

void CCBPageCardsTreasure::upgradeBtnSelector(engine::Node*) {
    if (!getHero()) return;
    // The checks run from the general to the particular: a lattice is selected, it holds a
    // treasure, the store has that treasure, and its star is not yet 5. A treasure without a
    // configuration passes the last one.
    if (m_selected < 0) return View::prompt(getLang("alert_pick"));
    const int eId = treasureIdAt(m_selected);
    if (eId == 0) return View::prompt(getLang("alert_noTreasure"));
    PNTreasureGroupData* store = PNTreasureGroupData::getInstance();
    if (!store->getTreasureById(eId)) {
        Server::sendError(Lang::format("Alert in PageCardsTreasure. Treasure info is Null, treasure id = %d", eId));
        return View::prompt(getLang("alert_errorTreasure"));
    }
    const TreasureConfig* config = store->getTreasureConfigById(eId);
    if (config && config->star == kTopStar) return View::prompt(getLang("alert_max"));
    View::toPage(kUpgradePage, PageData(eId));
}

void CCBPageCardsTreasure::treasureBtnSelector(engine::Node*) { View::toPage(kListPage); }
void CCBPageCardsTreasure::removeBtnSelector(engine::Node*) { View::toPage(kHeroPickPage); }
void CCBPageCardsTreasure::compoundBtnSelector(engine::Node*) { View::toPage(kCompoundPage); }

// No hero is passed, because the page takes it from the team strip in onTeamPanelShown.
PageBase* CCBPageCardsTreasure::gallerySample() { return View::toPage(kPageId); }
