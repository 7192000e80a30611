/*
 * Shows a hero before and after rebirth, checks the level and the patches, sends the rebirth and
 * plays a furnace show with the result. prepare stores the hero id and asks for the comparison
 * figures, while the patch display is drawn at once from local data. showPatches counts the
 * satisfied kinds in m_ready, which the rebirth button tests later. A successful reply updates the
 * stores and starts the show; its callbacks redraw the card, lay out the result and wait for a tap
 * that leads to the hero hub. The hero is looked up by id at each step, so a missing one ends most
 * steps early.
 */
#include "Pages/Cards/CCBPageCardsHeroNirvana.h"

#include "Conf/GameConfig.h"
#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Conf/SkillConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/FileUtil.h"
#include "frame/MessageBox.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr int kFirstStage = 1;
constexpr int kFewNeeded = 1;
constexpr int kManyNeeded = 3;
constexpr float kInfoScale = 0.7f;
constexpr int kPercent = 100;
constexpr const char* kUnknownSkill = "? ? ?";
constexpr const char* kValueTitles[] = {"text_life", "text_attack", "text_defence", "text_fight"};
const std::vector<float> kFlyTimes{0.2f, 0.17f, 0.15f};

// Gives an empty string for an unknown skill tag, so the skill line can still be put together.
std::string skillName(int tag) {
    const SkillConfig* skill = SkillConfig::getByTag(tag);
    return skill ? skill->getName() : std::string();
}

/// A long skill line is narrowed to stay inside its bar.
void fitValue(CCBUnitHeroValue* unit, const std::string& text) {
    constexpr float kRightMargin = 8.f;
    // The text must be set before the label is measured, or the width would belong to the old
    // text.
    unit->setValue(text, false);
    engine::Label* value = unit->getValueLabel();
    if (!value) return;
    const float room = unit->getContentSize().width - value->getPosition().x - kRightMargin;
    const float width = value->getContentSize().width;
    // With 132 units of room, a text 165 wide is scaled to 0.8. A text that fits goes back to 1,
    // which undoes an earlier shrink, and the test for width above 0 prevents a division by zero
    // when the room is negative.
    value->setScale(width > room && width > 0 ? room / width : 1.f);
}

// The order life, attack, defence, fight power must match kValueTitles, because showHero pairs
// figures and titles by index.
std::array<int, 4> figuresOf(JsonView info) {
    return {info["hp"].asInt(), info["attack"].asInt(), info["defense"].asInt(), info["fightPower"].asInt()};
}

}  // namespace

CCBPageCardsHeroNirvana::~CCBPageCardsHeroNirvana() {
    // The show draws on FurnaceShow's own layer, not under this page, so destroying the page alone
    // would not remove its nodes.
    if (m_show) m_show->clear();
}

PNHeroDescInfo* CCBPageCardsHeroNirvana::getHero() const {
    // Looked up on each call, so updates to the store are seen at once; callers must handle null.
    return PNAllHeroData::getInstance()->getHeroInfobyID(m_hId);
}

// Kinds count from 1, so the first patch of a star is the star's base tag plus 1.
int CCBPageCardsHeroNirvana::patchOf(int star, int kind) { return ObjectConfig::getPatchByTag(star) + kind; }

// Patches needed of each kind: 1 up to the first stage, 3 from the next one on. buildPatchList
// uses the same split for its rounds, so change both together.
int CCBPageCardsHeroNirvana::neededFor(int stage) { return stage <= kFirstStage ? kFewNeeded : kManyNeeded; }

int CCBPageCardsHeroNirvana::configStar() const {
    const PNHeroDescInfo* hero = getHero();
    const HeroConfig* config = hero ? HeroConfig::getByTag(hero->confId) : nullptr;
    return config ? config->star : 0;
}

void CCBPageCardsHeroNirvana::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("heroCard_1", m_card1);
    bind("heroCard_2", m_card2);
    bind("nirvanaBtn", m_nirvanaBtn);
    bind("NirvanaPatchBtn", m_patchBtn);
    bind("nirvanaPatchNode", m_patchNode);
    bind("beforeNiravanaNode", m_beforeNode);
    bind("afterNirvanaNode", m_afterNode);
    bind("nirvanaPatch", m_patchLabel);
}

void CCBPageCardsHeroNirvana::onCCBLoaded() {
    // On a tall screen the panel's contents rise under the title bar, the buttons keep to the menu
    // bar and the panel reaches between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (CCBUnitButton* tower = m_patchBtn.get())
        tower->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroNirvana::towerBtnSelector));
    if (CCBUnitButton* nirvana = m_nirvanaBtn.get())
        nirvana->config(getLang("name"), this, &CCBPageCardsHeroNirvana::nirvanaBtnSelector);
    if (engine::Label* label = m_patchLabel.get()) label->setString(getLang("btn_nirvana"));
    m_pageActionBtn = m_nirvanaBtn.get();
}

void CCBPageCardsHeroNirvana::prepare(const PageData& data) {
    PageBase::prepare(data);
    // The page can be opened with a hero id or with a hero pointer. A null pointer becomes id 0,
    // and data of any other type leaves m_hId as it was.
    if (const int* hId = data.get<int>()) {
        m_hId = *hId;
    } else if (PNHeroDescInfo* const* hero = data.get<PNHeroDescInfo*>()) {
        m_hId = *hero ? (*hero)->hId : 0;
    }
    // Loaded before the request goes out, since showHero needs the titles when the reply arrives.
    for (int i = 0; i < 4; ++i) m_titles[i] = Lang::getString("CCBUnitHeroValue", kValueTitles[i]);
    if (!getHero()) return;
    Server::request("Hero", "rebirthBefore", {{"hId", std::to_string(m_hId)}}, this,
                    &CCBPageCardsHeroNirvana::Hero_rebirthBeforeHandler);
    showPatches();
    buildPatchList();
}

// Patch counts may have changed while another page was in front, so they are read again; the
// before and after figures are not requested anew.
void CCBPageCardsHeroNirvana::reactivate() {
    if (!getHero()) return;
    showPatches();
    buildPatchList();
}

void CCBPageCardsHeroNirvana::towerBtnSelector(engine::Node*) { GameConfig::tryToPage(kTowerPage); }

// --- the hero now and after ------------------------------------------------------------------------

void CCBPageCardsHeroNirvana::Hero_rebirthBeforeHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Both sets are stored before showHero, which reads them from the fields.
    m_now = figuresOf(reply["nowInfo"]);
    m_next = figuresOf(reply["nextInfo"]);
    showHero();
}

void CCBPageCardsHeroNirvana::showHero() {
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    if (CCBUnitCard* now = m_card1.get()) now->addHero(hero, true, true, true, true);
    if (CCBUnitCard* after = m_card2.get()) {
        // The second card is built from the configuration id instead of the hero record, and is
        // given level 1 because it previews the hero after rebirth.
        after->addHero(hero->confId, true, true);
        after->addPhaseRim(hero->skill, false);
        after->addLevel(1);
    }
    engine::Node* before = m_beforeNode.get();
    engine::Node* next = m_afterNode.get();
    for (int i = 0; i < 4; ++i) {
        // Children are found by tag: the base tag plus 0 to 3 for the four figures and plus
        // kSkillOffset for the skill line. A tag missing from the layout is simply skipped.
        if (auto* unit = before ? before->getChildByTag<CCBUnitHeroValue>(kBeforeTag + i) : nullptr)
            unit->setTitle(Lang::format("%s%d", m_titles[i], m_now[i]));
        if (auto* unit = next ? next->getChildByTag<CCBUnitHeroValue>(kAfterTag + i) : nullptr)
            unit->setTitle(Lang::format("%s%d", m_titles[i], m_next[i]));
    }
    if (!config) return;
    const std::string skill = Lang::getString("CCBUnitHeroValue", "skill");
    const std::string one = skillName(config->skill1);
    const std::string two = Lang::format("%s、%s", one, skillName(config->skill2));
    // At the first stage the line goes from skill one to skills one and two. At later stages it
    // goes from both skills to both plus the unknown mark.
    const bool later = hero->skill > kFirstStage;
    if (auto* unit = before ? before->getChildByTag<CCBUnitHeroValue>(kBeforeTag + kSkillOffset) : nullptr) {
        unit->setTitle(skill);
        fitValue(unit, later ? two : one);
    }
    if (auto* unit = next ? next->getChildByTag<CCBUnitHeroValue>(kAfterTag + kSkillOffset) : nullptr) {
        unit->setTitle(skill);
        fitValue(unit, later ? Lang::format("%s、%s、%s", one, skillName(config->skill2), kUnknownSkill) : two);
    }
}

// --- patches ------------------------------------------------------------------------------------------

void CCBPageCardsHeroNirvana::showPatches() {
    PNHeroDescInfo* hero = getHero();
    engine::Node* node = m_patchNode.get();
    if (!hero || !node) return;
    const int star = configStar();
    const int needed = neededFor(hero->skill);
    m_ready = 0;  // counted afresh at each display
    for (int k = 1; k <= kKinds; ++k) {
        // Covers are children of the page, not of the patch node, so the old one is removed here
        // first; otherwise a patch gained since would stay covered.
        removeChildByTag(kCoverTagBase + k);
        const int item = patchOf(star, k);
        const int owned = PNUserData::getInstance()->getPatchCount(item);
        if (auto* head = node->getChildByTag<CCBUnitHead>(kFirstHeadTag + k - 1)) {
            head->reset();
            head->addIcon(FileUtil::itemImg(item), star);
            // The tag must survive the redraw: patchSelector works out the kind from it and the
            // next showPatches finds the head by it.
            head->setTag(kFirstHeadTag + k - 1);
            head->setSelector(this, &CCBPageCardsHeroNirvana::patchSelector);
            if (owned <= 0) {
                engine::Sprite* cover = engine::Sprite::create(kCover);
                // The head's position is turned into world space and the page's own world origin
                // is subtracted, which gives page coordinates as long as the page is neither
                // scaled nor rotated.
                cover->setPosition(node->convertToWorldSpace(head->getPosition()) - convertToWorldSpace({0, 0}));
                addChild(cover, 5, kCoverTagBase + k);
            }
        }
        if (auto* label = node->getChildByTag<engine::Label>(kFirstCountTag + k - 1))
            label->setString(Lang::format("%d/%d", std::max(owned, 0), needed));
        // Counts kinds, not patches: with 3 needed, owning 3, 2 and 5 of three kinds adds 2.
        if (owned >= needed) ++m_ready;
    }
}

void CCBPageCardsHeroNirvana::patchSelector(engine::Node* sender) {
    // Reverses the tag numbering of showPatches, so the first head gives 1. A null sender gives 0
    // and is turned away by the range check.
    const int k = sender ? sender->getTag() - kFirstHeadTag + 1 : 0;
    if (k < 1 || k > kKinds || !getHero()) return;
    const int item = patchOf(configStar(), k);
    if (PNUserData::getInstance()->getPatchCount(item) <= 0) return View::prompt(getLang("alert_noPatch"));
    View::popup(kPatchPopup, PageData(item));
}

// Lists one entry for each patch the rebirth uses up, round by round through the kinds: one round
// at the first stage, three later. startShow turns the entries into flying cards.
void CCBPageCardsHeroNirvana::buildPatchList() {
    m_patchList.clear();
    const PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    const int rounds = hero->skill <= kFirstStage ? 1 : 3;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 1; k <= kKinds; ++k) m_patchList.push_back(patchOf(configStar(), k));
    }
}

// --- the rebirth ----------------------------------------------------------------------------------

void CCBPageCardsHeroNirvana::nirvanaBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    // A running show blocks the button, so a second rebirth cannot be started under the animation.
    if (!hero || (m_show && m_show->isRunning())) return;
    const int cap = ObjectConfig::heroMaxLv(configStar());
    // The level must equal the cap for the hero's star exactly; the stage only chooses which
    // message is shown.
    if (hero->level != cap) {
        const char* key = hero->skill <= kFirstStage ? "alert_LvDissatisfy_1" : "alert_LvDissatisfy_2";
        return View::prompt(getLangWithFormat(key, cap));
    }
    // m_ready dates from the last showPatches, so whatever changes the patch counts has to call
    // that before this test is reliable.
    if (m_ready != kKinds) return View::prompt(getLang("alert_fulfillStuff"));
    // Unused potential brings up a choice between training and going on. During the tutorial the
    // question is skipped and the rebirth is sent directly.
    if (hero->potential > 0 && TutorialManager::playerGuideComplete()) {
        MessageBox::open("potential_title", "hasPotential_text",
                         {MessageBox::calling("train", this, &CCBPageCardsHeroNirvana::trainSelector),
                          MessageBox::calling("nirvana", this, &CCBPageCardsHeroNirvana::rebirthSelector)});
        return;
    }
    sendRebirth();
}

void CCBPageCardsHeroNirvana::trainSelector(engine::Node*) {
    View::closePopup();
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    // Set before the request, so the current hero is already in place when the reply handler opens
    // the culture page.
    PNUserData::getInstance()->currentHero = hero;
    Server::request("Hero", "getRefiningCount", {{"hId", std::to_string(m_hId)}}, this,
                    &CCBPageCardsHeroNirvana::Hero_getRefiningCountHandler);
}

void CCBPageCardsHeroNirvana::Hero_getRefiningCountHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The count is stored before the page change, so the culture page can find it on opening.
    PNUserData::getInstance()->refiningCount = reply["refiningCount"].asInt();
    View::toPage(kCulturePage);
}

void CCBPageCardsHeroNirvana::rebirthSelector(engine::Node*) {
    View::closePopup();
    sendRebirth();
}

void CCBPageCardsHeroNirvana::sendRebirth() {
    Server::request("Hero", "rebirth", {{"hId", std::to_string(m_hId)}}, this,
                    &CCBPageCardsHeroNirvana::Hero_rebirthHandler);
}

void CCBPageCardsHeroNirvana::Hero_rebirthHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The card that goes into the furnace shows the hero as it was; it comes out reborn.
    engine::RefPtr<CCBUnitCard> card(CCBUnitCard::loadFromCCB());
    // Must run before updateHerosByJson below, after which the record holds the reborn figures.
    // The RefPtr keeps the card alive until startShow hands it on.
    if (PNHeroDescInfo* hero = getHero(); card && hero) card->addHero(hero, false, true, true, true);
    PNUserData* user = PNUserData::getInstance();
    user->movePatches(reply["change"]);
    if (reply["heroInfo"].exists()) PNAllHeroData::getInstance()->updateHerosByJson(reply["heroInfo"]);
    if (reply["treasure"].exists()) PNTreasureGroupData::getInstance()->refreshTreasureByJson(reply["treasure"]);
    // Comes after movePatches so that the counts show what is left. m_patchList is deliberately
    // not rebuilt here: the show needs the patches of the stage just completed.
    showPatches();
    invokeSelector(this);
    startShow(card.get());
}

// --- the show -----------------------------------------------------------------------------------------

void CCBPageCardsHeroNirvana::startShow(CCBUnitCard* card) {
    if (!getHero()) return;
    // Created on first use and kept for later rebirths; its touch priority is one below the
    // page's.
    if (!m_show) m_show = FurnaceShow::create(getPageTouchPriority() - 1);
    if (!m_show) return;
    m_show->setTurnsWholeFlight(true);
    m_soundId = QxAudioManager::playEffect(kSound);
    std::vector<CCBUnitCard*> patches;
    for (int item : m_patchList) {
        CCBUnitCard* small = CCBUnitCard::loadFromCCB();
        if (!small) continue;
        // Whole number division drops the kind from the offset: 503 above kPatchBase gives 5.
        small->addItem(FileUtil::itemImg(item), (item - kPatchBase) / 100);
        patches.push_back(small);
    }
    // Takes the place of the game music, which sceneCoverSelector starts again.
    QxAudioManager::playBGMusic(kSound, false);
    m_show->play(card, patches, kFlyTimes, engine::Callback<>(this, &CCBPageCardsHeroNirvana::endFurnace),
                 engine::Callback<>(this, &CCBPageCardsHeroNirvana::cardReturned));
}

void CCBPageCardsHeroNirvana::cardReturned() {
    // The cast gives null both when no child has the tag and when the child is of another type, so
    // one test covers both cases.
    auto* card = dynamic_cast<CCBUnitCard*>(FurnaceShow::layer()->getChildByTag(FurnaceShow::kCardTag));
    // The record was updated before the show began, so drawing the same card again now shows the
    // reborn hero.
    if (PNHeroDescInfo* hero = getHero(); card && hero) card->addHero(hero, false, true, true, true);
}

void CCBPageCardsHeroNirvana::endFurnace() {
    PNHeroDescInfo* hero = getHero();
    engine::Node* top = FurnaceShow::layer();
    // Hidden at once because the info panel is placed on the same spot; the node itself is removed
    // further down.
    if (engine::Node* card = top->getChildByTag(FurnaceShow::kCardTag)) card->setVisible(false);
    if (hero) {
        if (CCBUnitHeroInfo* info = CCBUnitHeroInfo::loadFromCCB()) {
            info->changeHeroInfo(hero, true);
            info->setScale(kInfoScale);
            const engine::Size size = info->getContentSize();
            // Moves the panel back by half its scaled size to centre it: 400 by 600 at 0.7 shifts
            // it by 140 and 210.
            info->setPosition(m_show->cardPlace() - engine::Vec2(size.width, size.height) * (kInfoScale / 2));
            if (engine::ProgressTimer* bar = info->getExpBar()) {
                // Multiplying before dividing keeps the whole number result useful: 50 of 200
                // gives 25, where dividing first would give 0. A maximum of 0 shows an empty bar.
                const int percent = hero->maxExp > 0 ? hero->exp * kPercent / hero->maxExp : 0;
                bar->setPercentage(float(percent));
            }
            top->addChild(info, FurnaceShow::kResultZ, FurnaceShow::kInfoTag);
        }
        // Read from the updated hero, not from the forecast in m_next, and in the same order as
        // m_titles.
        const std::array<int, 4> values{hero->hp, hero->attack, hero->defense, hero->fightPower};
        for (int i = 0; i < 4; ++i) {
            CCBUnitHeroValue* unit = CCBUnitHeroValue::loadFromCCB();
            if (!unit) continue;
            unit->setTitle(m_titles[i]);
            unit->setValue(std::to_string(values[i]));
            unit->setPosition(FurnaceShow::valuePlace(i, unit->getContentSize()));
            top->addChild(unit, FurnaceShow::kResultZ, FurnaceShow::kFirstValueTag + i);
        }
    }
    // The card, stove and lid go, while the info panel and the four values stay for the player to
    // read until the tap.
    for (int tag : {FurnaceShow::kCardTag, FurnaceShow::kStoveTag, FurnaceShow::kLidTag}) top->removeChildByTag(tag);
    m_show->awaitTap(Lang::getString("common", "touch_tip"),
                     engine::Callback<>(this, [this] { sceneCoverSelector(nullptr); }));
}

void CCBPageCardsHeroNirvana::sceneCoverSelector(engine::Node*) {
    if (m_show) m_show->clear();
    engine::Audio::get().stopAllEffects();
    // The hero may have reached a later stage, so the list is rebuilt only now that the show no
    // longer needs the old one.
    buildPatchList();
    View::toPage(kHeroHub);
    QxAudioManager::playBGMusic(QxAudioManager::kGameMusic, true);
    // Posted after the move to the hero hub, and only while the tutorial is unfinished.
    if (!TutorialManager::playerGuideComplete()) Event::post("tutorialHeroNirvanaComplete");
}

void CCBPageCardsHeroNirvana::onExit() {
    // Leaving during the show takes it all away.
    if (m_show && m_show->isRunning()) {
        m_show->clear();
        engine::Audio::get().stopAllEffects();
    }
    PageBase::onExit();
}

PageBase* CCBPageCardsHeroNirvana::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    // With an empty team the page opens with id 0 instead of reading a first hero that does not
    // exist.
    return View::toPage(kPageId, PageData(team.empty() ? 0 : team.front()->hId));
}
