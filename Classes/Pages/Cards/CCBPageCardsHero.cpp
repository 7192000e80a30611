/*
 * Shows one hero on the hub page and sends the player on to the pages that change it. The hero is
 * kept by id; getHero looks the record up afresh in the store, and handlers that need it stop when
 * it finds nothing. The team strip and the store's two events all lead to changeValue, which
 * redraws figures, story, fates and skills. Beside that runs a small view state: m_powerView and
 * the visibility of the power, skill and fate blocks decide what is on screen and whether the fate
 * button may appear.
 */
#include "Pages/Cards/CCBPageCardsHero.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Conf/YuanConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Pages/Cards/CCBPageCardsHeroChangeSkill.h"
#include "Panels/CCBTeamPanel.h"
#include "Popup/CCBPagePopupYuan.h"
#include "Units/CCBUnitYuanItem.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_Selector.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

namespace {

constexpr const char* kValueBundle = CCBUnitHeroValue::kBundle;
constexpr engine::Color3B kFateOnColour{255, 233, 63};
constexpr engine::Color3B kFateOffColour{255, 255, 255};
// The least size of the panel: with a ground of 150 by 30 it becomes 150 by 35.
constexpr engine::Size kGreyPanelSize{130, 35};
/// Darkens the grey panel of an unavailable skill change, so that its light caption still reads.
constexpr engine::Color3B kGreyPanelTint{118, 112, 106};
constexpr engine::Color3B kOpenCaption{246, 234, 208};
constexpr int kChangeSkillBg = 1;
constexpr int kChangeSkillIconChild = 3;

// Takes null, so a weak pointer's result or a child that may be absent can be passed straight in.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

bool hasFates(const PNHeroDescInfo* hero) {
    const HeroConfig* config = hero ? HeroConfig::getByTag(hero->confId) : nullptr;
    return config && !config->yuan.empty();
}

}  // namespace

CCBPageCardsHero::CCBPageCardsHero() : PageBase(kPageId) {
    m_withTeamPanel = true;
    // The store calls back into this page, so each listener added here has to be removed in the
    // destructor with the same event and handler; otherwise the store could call a destroyed page.
    PNAllHeroData* store = PNAllHeroData::getInstance();
    store->addEventListener(PNAllHeroData::kUnBattleHeroEvent, this, &CCBPageCardsHero::changeValue);
    store->addEventListener(PNAllHeroData::kBattleHeroEvent, this, &CCBPageCardsHero::changeValue);
}

CCBPageCardsHero::~CCBPageCardsHero() {
    PNAllHeroData* store = PNAllHeroData::getInstance();
    store->removeEventListener(PNAllHeroData::kUnBattleHeroEvent, this, &CCBPageCardsHero::changeValue);
    store->removeEventListener(PNAllHeroData::kBattleHeroEvent, this, &CCBPageCardsHero::changeValue);
}

void CCBPageCardsHero::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("upgradeBtn", m_upgradeBtn);
    bind("cultureBtn", m_cultureBtn);
    bind("listBtn", m_listBtn);
    bind("pickBtn", m_pickBtn);
    bind("nirvana", m_nirvana);
    bind("changeSkillBtn", m_changeSkillBtn);
    bind("soaring", m_soaring);
    bind("yuanDetailBtn", m_yuanDetailBtn);
    bind("yuanback", m_yuanback);
    bind("skillDetailBtn", m_skillDetailBtn);
    bind("backToPowInfo", m_backToPowInfo);
    m_skills.bind(bind);
    bind("fightPower", m_fightPower);
    bind("hp", m_hp);
    bind("attack", m_attack);
    bind("defense", m_defense);
    bind("leader", m_leader);
    bind("price", m_price);
    bind("skill", m_skill);
    bind("recommendTitle", m_recommendTitle);
    bind("yuanTitle", m_yuanTitle);
    bind("UnitHeroInfo", m_heroInfo);
    bind("powInfo", m_powInfo);
    bind("recommendInfo", m_recommendInfo);
    bind("skilInfo", m_skilInfo);
    bind("scrollLabel", m_scrollLabel);
    bind("detailsLabel", m_detailsLabel);
    bind("textLabel", m_textLabel);
    bind("tipLabel", m_tipLabel);
}

void CCBPageCardsHero::onCCBLoaded() {
    CCBPage_ScrollList::spreadOverTallScreen(this);
    auto configure = [this](CCBUnitButton* button, const char* key, void (CCBPageCardsHero::*handler)(engine::Node*)) {
        if (button) button->config(getLang(key), this, handler);
    };
    configure(m_upgradeBtn.get(), "btn_upgrade", &CCBPageCardsHero::upgradeBtnSelector);
    configure(m_cultureBtn.get(), "btn_culture", &CCBPageCardsHero::cultureBtnSelector);
    configure(m_pickBtn.get(), "btn_pick", &CCBPageCardsHero::pickBtnSelector);
    configure(m_listBtn.get(), "btn_list", &CCBPageCardsHero::listBtnSelector);
    configure(m_nirvana.get(), "btn_nirvana", &CCBPageCardsHero::nirvanaBtnSelector);
    configure(m_changeSkillBtn.get(), "btn_changeSkill", &CCBPageCardsHero::changeSkillBtnSelector);
    configure(m_soaring.get(), "yuan_1", &CCBPageCardsHero::fateViewSelector);
    configure(m_yuanDetailBtn.get(), "yuan_3", &CCBPageCardsHero::yuanDetailBtnSelector);
    if (auto* b = m_yuanback.get()) b->config(CCNode_Selector::Selector(this, &CCBPageCardsHero::fateBackSelector));
    // Both buttons get one handler, because skillToggleSelector flips the present view instead of
    // naming one.
    for (auto* b : {m_skillDetailBtn.get(), m_backToPowInfo.get()}) {
        if (!b) continue;
        b->setZoomTouch(false);
        b->config(CCNode_Selector::Selector(this, &CCBPageCardsHero::skillToggleSelector));
    }
    if (auto* story = m_scrollLabel.get()) story->config("", kPageTouchPriority);
    show(m_powInfo.get(), m_powerView);
    show(m_skilInfo.get(), !m_powerView);
    show(m_recommendInfo.get(), false);
    show(m_yuanback.get(), false);
    if (auto* tip = m_tipLabel.get()) tip->setString(getLang("dsc"));
}

// Gives null while no hero is set (m_hId of 0 or less) or when the store finds no record for the
// id. Take the pointer anew for each action rather than storing it, since the store may have
// changed in between.
PNHeroDescInfo* CCBPageCardsHero::getHero() const {
    return m_hId > 0 ? PNAllHeroData::getInstance()->getHeroInfobyID(m_hId) : nullptr;
}

// --- the team strip ---------------------------------------------------------------------------------

void CCBPageCardsHero::onTeamPanelShown() {
    CCBTeamPanel* strip = View::teamPanel();
    const PNHeroDescInfo* hero = strip ? strip->getSelectedHero() : nullptr;
    if (!hero) return;
    changeWithTypeAndHero(hero->hId);
    showFateButton();
}

void CCBPageCardsHero::onTeamPanelSelectedHero(PNHeroDescInfo* hero) {
    if (!hero) return;
    m_hId = hero->hId;
    m_position = hero->position;
    changeValue(nullptr);
    showFateButton();
}

// Leaves the button as it is while the skill block is open. In the fate view m_powerView is false,
// so choosing another hero there does not bring the button back.
void CCBPageCardsHero::showFateButton() {
    const bool skillViewShown = m_skilInfo && m_skilInfo->isVisible();
    if (skillViewShown) return;
    show(m_soaring.get(), hasFates(getHero()) && m_powerView);
}

// m_hId must be set before changeValue, which draws whatever getHero finds. An id the store does
// not know changes nothing, and the former hero stays shown.
void CCBPageCardsHero::changeWithTypeAndHero(int hId) {
    const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId);
    if (!hero) return;
    m_hId = hId;
    m_position = hero->position;
    if (auto* info = m_heroInfo.get()) info->initWithTypeAndHero(hId);
    changeValue(nullptr);
}

// --- showing the hero -------------------------------------------------------------------------------

void CCBPageCardsHero::changeValue(QxEvent*) {
    // The event is ignored, so callers may pass null: store events and direct calls alike redraw
    // the page's own hero, whichever hero the event was about.
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    refreshValues(*hero);
    if (auto* info = m_heroInfo.get()) info->changeHeroInfo(hero, true);
    refreshNirvanaAndChangeSkill(*hero);
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    if (auto* story = m_scrollLabel.get()) {
        // A hero without a config gets an empty story, which clears the text of the hero shown
        // before.
        story->setString(config ? Lang::insertEnter(config->getDesc(), kStoryLineUnits) : std::string());
    }
    if (auto* title = m_recommendTitle.get()) title->setTitle(getLang("yuan_5"));
    if (auto* title = m_yuanTitle.get()) title->setTitle(getLang("yuan_4"));
    refreshFates(*hero);
    showSkill(*hero);
}

void CCBPageCardsHero::refreshValues(const PNHeroDescInfo& hero) {
    CCBUnitHeroValue::fill(m_fightPower.get(), "text_fight", hero.getFightPow());
    CCBUnitHeroValue::fill(m_hp.get(), "text_life", hero.hp);
    CCBUnitHeroValue::fill(m_attack.get(), "text_attack", hero.attack);
    CCBUnitHeroValue::fill(m_defense.get(), "text_defence", hero.defense);
    CCBUnitHeroValue::fill(m_leader.get(), "text_leader", hero.leader);
    if (HeroConfig::getByTag(hero.confId)) CCBUnitHeroValue::fill(m_price.get(), "text_sellCash", hero.sellCash);
    if (auto* row = m_skill.get()) row->setTitle(Lang::getString(kValueBundle, "skill"));
}

// Runs on every redraw and works from the button's present state. With the third skill open it
// removes the grey cover and points the nirvana button at the maximum-level prompt; otherwise it
// adds the cover once. The cover is a grey copy of the icon plus a tinted panel over the ground,
// each found again by its tag.
void CCBPageCardsHero::refreshNirvanaAndChangeSkill(const PNHeroDescInfo& hero) {
    CCBUnitButton* change = m_changeSkillBtn.get();
    // Set back to the normal handler first, since the previous hero may have left maxLevelSelector
    // on the button.
    if (auto* b = m_nirvana.get()) b->config(CCNode_Selector::Selector(this, &CCBPageCardsHero::nirvanaBtnSelector));
    if (!change) return;
    engine::Node* icon = change->getChildByTag(kChangeSkillIconChild);
    const int greyIconTag = kChangeSkillIconChild + kGreyIconOffset;
    if (thirdSkillOpen(hero)) {
        change->removeChildByTag(kGreyPanelTag);
        change->removeChildByTag(greyIconTag);
        change->setVisible(true);
        if (engine::Label* caption = change->getLabel()) caption->setColor(kOpenCaption);
        if (auto* b = m_nirvana.get()) b->config(CCNode_Selector::Selector(this, &CCBPageCardsHero::maxLevelSelector));
        return;
    }
    // Either part shows that the cover is already there. Without this test each redraw would stack
    // another icon and panel on the button.
    if (change->getChildByTag(kGreyPanelTag) || change->getChildByTag(greyIconTag)) return;
    if (icon) {
        engine::SpriteFrame* grey = WkUtils::getgaySpriteFrame(kChangeSkillIcon);
        engine::Sprite* mark =
            grey ? engine::Sprite::createWithSpriteFrame(grey) : engine::Sprite::create(kChangeSkillIcon);
        mark->setPosition(icon->getPosition());
        change->addChild(mark, icon->getLocalZOrder() + 1, greyIconTag);
    }
    engine::SpriteFrame* panelFrame = WkUtils::getgaySpriteFrame(kGreyPanel);
    engine::Scale9Sprite* panel =
        panelFrame ? engine::Scale9Sprite::createWithSpriteFrame(panelFrame) : engine::Scale9Sprite::create(kGreyPanel);
    if (!panel) return;
    panel->setContentSize(kGreyPanelSize);
    if (engine::Node* bg = change->getChildByTag(kChangeSkillBg)) {
        panel->setPosition(bg->getPosition());
        // Covers the whole ground, so that no red edge shows around an unavailable button.
        const engine::Size ground = bg->getBoundingBox().size;
        panel->setContentSize(
            {std::max(kGreyPanelSize.width, ground.width), std::max(kGreyPanelSize.height, ground.height)});
        // Moved to -3 so that the panel, added at -2 below, is drawn over the ground.
        change->reorderChild(bg, -3);
    }
    // The caption stays above the grey panel in its own light colour; the panel is darkened under it.
    panel->setColor(kGreyPanelTint);
    if (engine::Label* caption = change->getLabel()) caption->setColor(kOpenCaption);
    change->addChild(panel, -2, kGreyPanelTag);
}

// Row tags and fates advance together, so fate i belongs to row kFirstFateRow + i even when a row
// or a config is missing in between. Fates past kLastFateRow are not shown. With two fates the
// first loop stops at kFirstFateRow + 2, and the last loop hides the rows from there on, which may
// still show the previous hero's fates.
void CCBPageCardsHero::refreshFates(const PNHeroDescInfo& hero) {
    engine::Node* rows = m_recommendInfo.get();
    if (!rows) return;
    const HeroConfig* config = HeroConfig::getByTag(hero.confId);
    const std::vector<int> fates = config ? config->yuan : std::vector<int>();
    int tag = kFirstFateRow;
    for (std::size_t i = 0; i < fates.size() && tag <= kLastFateRow; ++i, ++tag) {
        auto* row = rows->getChildByTag<CCBUnitYuanItem>(tag);
        if (!row) continue;
        const YuanConfig* fate = YuanConfig::getByTag(fates[i]);
        if (!fate) {  // an unknown fate leaves its row blank
            engine::logMissing(fmt::format("hero hub: unknown fate {}", fates[i]));
            row->setVisible(false);
            continue;
        }
        const bool on = CCBPagePopupYuan::isActive(fate->fate);
        row->setVisible(true);
        row->render(fate->getName(), on);
        if (auto* label = row->getLabel()) label->setColor(on ? kFateOnColour : kFateOffColour);
    }
    for (; tag <= kLastFateRow; ++tag) show(rows->getChildByTag(tag), false);
}

void CCBPageCardsHero::showSkill(const PNHeroDescInfo& hero) {
    m_skills.showHero(hero, getLang("alert_click"));
    // Above 1 the stage mark is not touched here. Otherwise it is visible only while skill3 is 0.
    if (hero.skill > 1) return;
    // The layout's stage mark on the second head follows the third-skill value.
    for (auto* head : {m_skills.head(2), m_skills.detailHead(2)}) {
        if (engine::Node* mark = head ? head->getChildByTag(kStageMarkTag) : nullptr)
            mark->setVisible(hero.skill3 == 0);
    }
}

// --- buttons ----------------------------------------------------------------------------------------

void CCBPageCardsHero::upgradeBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    engine::logInfo("upgradeBtnSelector   1");
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    // The limit depends on the star, so the test needs the config; a hero at its limit gets the
    // prompt instead of the page.
    if (config && hero->level == ObjectConfig::heroMaxLv(config->star)) return View::prompt(getLang("alert_maxLv"));
    auto* page = dynamic_cast<CCBCardUpgradePage*>(PNCCBLoader::loadPage(kUpgradePage));
    if (!page) return;
    page->initWithHero(hero);
    View::toPage(page);
}

void CCBPageCardsHero::cultureBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    // One request at a time: m_requesting turns further taps away until the reply handler clears
    // it.
    if (!hero || m_requesting) return;
    // The hero goes into the user data now and the refining count with the reply, so both are in
    // place when the culture page opens.
    PNUserData::getInstance()->currentHero = hero;
    m_requesting = true;
    Server::request("Hero", "getRefiningCount", {{"hId", Lang::formatInt(hero->hId)}}, this,
                    &CCBPageCardsHero::Hero_getRefiningCountHandler);
}

void CCBPageCardsHero::Hero_getRefiningCountHandler(int code, JsonView reply) {
    // Cleared before the code is looked at, so that a failed request leaves the button usable.
    m_requesting = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData::getInstance()->refiningCount = reply["refiningCount"].asInt();
    View::toPage(kCulturePage);
}

void CCBPageCardsHero::pickBtnSelector(engine::Node*) { View::toPage(kPickPage); }
void CCBPageCardsHero::listBtnSelector(engine::Node*) { View::toPage(kListPage); }

void CCBPageCardsHero::nirvanaBtnSelector(engine::Node*) {
    const PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    // The nirvana page is given only the id. Where it can report back, nirvanaReturned redraws the
    // hero, whose figures may have changed there.
    PageBase* page = View::toPage(kNirvanaPage, PageData(hero->hId));
    if (auto* back = dynamic_cast<CCNode_Selector*>(page)) back->setSelector(this, &CCBPageCardsHero::nirvanaReturned);
}

void CCBPageCardsHero::nirvanaReturned(engine::Node*) { changeValue(nullptr); }

void CCBPageCardsHero::maxLevelSelector(engine::Node*) {
    if (getHero()) View::prompt(getLang("alert_maxLv"));
}

void CCBPageCardsHero::changeSkillBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    // The grey button still has its handler: it is only covered, so a closed third skill has to be
    // answered here with a hint.
    if (!thirdSkillOpen(*hero)) return View::prompt(getLang("alert_tip"));
    PageBase* page = PNCCBLoader::loadPage(kChangeSkillPage);
    auto* change = dynamic_cast<CCBPageCardsHeroChangeSkill*>(page);
    if (!change) return;
    View::toPage(change);
    change->initWithHeroInfo(hero);
}

void CCBPageCardsHero::yuanDetailBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    auto* fates = dynamic_cast<CCBPagePopupYuan*>(PopupManager::getInstance()->open(kFatesPopup));
    if (fates) fates->showHeroMsg(hero);
}

// Flips between the power and skill blocks. m_powerView is changed first because the visibility of
// both blocks and of the fate button is taken from it.
void CCBPageCardsHero::skillToggleSelector(engine::Node*) {
    if (!getHero()) return;
    m_powerView = !m_powerView;
    show(m_skilInfo.get(), !m_powerView);
    show(m_powInfo.get(), m_powerView);
    show(m_soaring.get(), m_powerView && hasFates(getHero()));
}

// The fate block replaces the power block, together with two children looked up on the page
// itself. m_powerView goes false so that showFateButton keeps the fate button hidden while this
// view is open.
void CCBPageCardsHero::fateViewSelector(engine::Node*) {
    if (!getHero()) return;
    m_powerView = false;
    show(m_powInfo.get(), false);
    show(m_recommendInfo.get(), true);
    show(getChildByTag(kPowerChildA), false);
    show(getChildByTag(kPowerChildB), false);
    show(m_yuanback.get(), true);
    show(m_soaring.get(), false);
}

// Takes back what fateViewSelector did, so a piece newly hidden there has to be shown again here.
// m_powerView returns to true, which lets showFateButton and skillToggleSelector start from the
// power view.
void CCBPageCardsHero::fateBackSelector(engine::Node*) {
    if (!getHero()) return;
    m_powerView = true;
    show(m_yuanback.get(), false);
    show(m_soaring.get(), true);
    show(m_recommendInfo.get(), false);
    show(m_powInfo.get(), true);
    show(getChildByTag(kPowerChildA), true);
    show(getChildByTag(kPowerChildB), true);
}
