/*
 * Runs a two-step exchange with the server: one request draws a skill, a second one takes it. In
 * between, m_rollShown decides which buttons are visible and m_rolledSkill holds the drawn id,
 * while m_busy blocks further taps until the reply is in. The soul counts and their limits come
 * from getDetail and have to arrive before a draw can be asked for. After a draw is accepted, the
 * hero store is updated first and the page is then redrawn from it.
 */
#include "Pages/Cards/CCBPageCardsHeroChangeSkill.h"

#include "Conf/SkillConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Popup/NoIngotBox.h"
#include "Units/SkillHeads.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Counts.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kModule = "Hero_SkillSuccinct";
// Used only by gallerySample, to find a hero whose skill stage has reached the third skill.
constexpr int kThirdStage = 3;

}  // namespace

CCBPageCardsHeroChangeSkill::CCBPageCardsHeroChangeSkill() : PageBase(kPageId), CCBNode_RadioGroup(this, {}) {}

// The strings must match the node names in the page's layout. The code below still tests each
// pointer before using it.
void CCBPageCardsHeroChangeSkill::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("info", m_info);
    bind("confirmBtn", m_confirmBtn);
    bind("cultureBtn", m_cultureBtn);
    bind("discardBtn", m_discardBtn);
    bind("skillTitle_old", m_skillTitleOld);
    bind("skillTitle_new", m_skillTitleNew);
    bind("oldSkillIcon", m_oldSkillIcon);
    bind("newSkillIcon", m_newSkillIcon);
    bind("skillDescription_old", m_skillDescriptionOld);
    bind("skillDescription_new", m_skillDescriptionNew);
    bind("purpleCount", m_purpleCount);
    bind("goldCount", m_goldCount);
    bind("changeKind_1", m_changeKind1);
    bind("changeKind_2", m_changeKind2);
}

void CCBPageCardsHeroChangeSkill::onCCBLoaded() {
    // On a tall screen the hero and the skills rise under the title bar, the souls and the buttons
    // keep to the menu bar and the panel reaches between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* b = m_confirmBtn.get())
        b->config(Lang::btnConfirm(), this, &CCBPageCardsHeroChangeSkill::confirmBtnSelector);
    if (auto* b = m_discardBtn.get())
        b->config(Lang::btnCancel(), this, &CCBPageCardsHeroChangeSkill::discardBtnSelector);
    if (auto* b = m_cultureBtn.get())
        b->config(getLang("btn_change"), this, &CCBPageCardsHeroChangeSkill::cultureBtnSelector);
    // Starts in the state without a roll: only the change button is visible.
    setRollShown(false);
    if (auto* v = m_skillTitleOld.get()) v->setTitle(getLang("title_old"));
    if (auto* v = m_skillTitleNew.get()) v->setTitle(getLang("title_new"));
    if (auto* l = m_changeKind1.get()) l->setString(getLang("label_1"));
    if (auto* l = m_changeKind2.get()) l->setString(getLang("label_2"));
    // The radio tags are the soul kinds themselves (purple 0, gold 1), so the selected tag can be
    // compared with kGoldSoul directly.
    configRadioItem(kPurpleSoul, true);
    configRadioItem(kGoldSoul, false);
    // Shows 0/0 for both souls until the getDetail reply brings the real numbers.
    writeCounts();
}

// Looks the hero up by id on each call; an id of 0 gives null without asking the store.
PNHeroDescInfo* CCBPageCardsHeroChangeSkill::getHero() const {
    return m_hId ? PNAllHeroData::getInstance()->getHeroInfobyID(m_hId) : nullptr;
}

// A null hero resets the id and stops there: nothing is redrawn or requested, and the buttons then
// find no hero to work on.
void CCBPageCardsHeroChangeSkill::initWithHeroInfo(PNHeroDescInfo* hero) {
    m_hId = hero ? hero->hId : 0;
    if (!hero) return;
    if (auto* info = m_info.get()) info->initWithTypeAndHero(hero->hId);
    showCurrentSkill();
    requestDetail();
}

// Only the soul counts are asked for again, since they may have changed on another page; a roll on
// show is left as it is.
void CCBPageCardsHeroChangeSkill::reactivate() {
    if (getHero()) requestDetail();
}

void CCBPageCardsHeroChangeSkill::requestDetail() {
    Server::request(kModule, "getDetail", {{"hId", m_hId}}, this,
                    &CCBPageCardsHeroChangeSkill::Hero_SkillSuccinct_getDetailHandler);
}

// Switches between the two button sets. Hiding the roll also zeroes m_rolledSkill, so each new
// draw starts with no skill to accept.
void CCBPageCardsHeroChangeSkill::setRollShown(bool shown) {
    m_rollShown = shown;
    if (!shown) m_rolledSkill = 0;
    if (auto* b = m_confirmBtn.get()) b->setVisible(shown);
    if (auto* b = m_discardBtn.get()) b->setVisible(shown);
    if (auto* b = m_cultureBtn.get()) b->setVisible(!shown);
}

// Puts the hero's stored third skill on the old side, or skill 0 without a hero, and resets the
// new side to the unknown mark and the general description.
void CCBPageCardsHeroChangeSkill::showCurrentSkill() {
    PNHeroDescInfo* hero = getHero();
    CCBUnitHead* oldIcon = m_oldSkillIcon.get();
    SkillHeads::fill(oldIcon, m_skillDescriptionOld.get(), hero ? hero->skill3 : 0);
    CCBUnitHead* newIcon = m_newSkillIcon.get();
    SkillHeads::clearMarks(newIcon);
    SkillHeads::showUnknown(newIcon);
    if (auto* l = m_skillDescriptionNew.get()) l->setString(Lang::insertEnter(getLang("desc"), kLineUnits));
}

void CCBPageCardsHeroChangeSkill::showRolledSkill() {
    CCBUnitHead* newIcon = m_newSkillIcon.get();
    // The new side may still carry the unknown mark from showCurrentSkill, so marks are cleared
    // before the icon is filled.
    SkillHeads::clearMarks(newIcon);
    SkillHeads::fill(newIcon, m_skillDescriptionNew.get(), m_rolledSkill);
}

void CCBPageCardsHeroChangeSkill::writeCounts() {
    if (auto* l = m_purpleCount.get()) l->setString(Lang::format("%d/%d", m_purpleSoul, m_purpleSoulMax));
    if (auto* l = m_goldCount.get()) l->setString(Lang::format("%d/%d", m_goldSoul, m_goldSoulMax));
}

void CCBPageCardsHeroChangeSkill::Hero_SkillSuccinct_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    JsonView info = reply["userInfo"];
    m_purpleSoul = info["purpleSoul"].asInt();
    m_purpleSoulMax = info["purpleSoulMax"].asInt();
    m_goldSoul = info["goldSoul"].asInt();
    m_goldSoulMax = info["goldSoulMax"].asInt();
    writeCounts();
}

void CCBPageCardsHeroChangeSkill::cultureBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    if (!hero || m_busy || m_rollShown) return;
    // A limit of 0 means the detail has not arrived. Without this test 0 < 0 would be false and
    // the draw would go ahead with unknown costs, so the tap fetches the detail instead.
    if (m_purpleSoulMax == 0) return requestDetail();
    const bool gold = getSelectedTag() == kGoldSoul;
    // The limit is also the price of a draw: with gold selected, 30 of 50 opens the soul box,
    // while 50 of 50 goes on.
    if ((gold ? m_goldSoul : m_purpleSoul) < (gold ? m_goldSoulMax : m_purpleSoulMax)) {
        MessageBox::open("no_soul_title", "no_soul_text", {MessageBox::toPage("no_soul_btn", kSoulPage)});
        return;
    }
    // The buttons switch before the reply is in; m_busy keeps confirm and discard from acting
    // meanwhile. If the request fails, m_rolledSkill is still 0, so confirm does nothing and
    // discard leads back.
    setRollShown(true);
    m_busy = true;
    Server::request(kModule, "soulToSkillBefore", {{"hId", m_hId}, {"isGold", gold ? kGoldSoul : kPurpleSoul}}, this,
                    &CCBPageCardsHeroChangeSkill::Hero_SkillSuccinct_soulToSkillBeforeHandler);
}

void CCBPageCardsHeroChangeSkill::Hero_SkillSuccinct_soulToSkillBeforeHandler(int code, JsonView reply) {
    m_busy = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    JsonView delta = reply["delta"];
    // A soul missing from the delta keeps its count. The user data is given the new total, not the
    // change, so that it agrees with this page.
    if (delta["purpleSoul"].exists()) {
        m_purpleSoul = Counts::moved(m_purpleSoul, delta["purpleSoul"].asInt());
        user->setPurpleSprite(m_purpleSoul);
    }
    if (delta["goldSoul"].exists()) {
        m_goldSoul = Counts::moved(m_goldSoul, delta["goldSoul"].asInt());
        user->setGoldSprite(m_goldSoul);
    }
    writeCounts();
    m_rolledSkill = reply["skillId"].asInt();
    showRolledSkill();
}

void CCBPageCardsHeroChangeSkill::confirmBtnSelector(engine::Node*) {
    // Nothing to take until a roll has arrived.
    if (!getHero() || m_busy || !m_rollShown || m_rolledSkill <= 0) return;
    m_busy = true;
    // Only the hero's id is sent; which skill is taken rests on the draw the server remembers.
    Server::request(kModule, "soulToSkill", {{"hId", m_hId}}, this,
                    &CCBPageCardsHeroChangeSkill::Hero_SkillSuccinct_soulToSkillHandler);
}

void CCBPageCardsHeroChangeSkill::Hero_SkillSuccinct_soulToSkillHandler(int code, JsonView reply) {
    m_busy = false;
    if (!Server::succeeded(code)) return View::error(code);
    // Copied first, because setRollShown(false) zeroes m_rolledSkill and the id is still needed
    // for the announcement.
    const int taken = m_rolledSkill;
    setRollShown(false);
    JsonView heroInfo = reply["heroInfo"];
    // The reply carries the hero as a list; a single record is read as well.
    if (heroInfo.isArray())
        PNAllHeroData::getInstance()->updateHerosByJson(heroInfo);
    else if (heroInfo.isObject())
        PNAllHeroData::getInstance()->updateHeroByJson(heroInfo);
    // A skill without a config entry skips the announcement only; the hero has already been
    // updated.
    if (SkillConfig* skill = SkillConfig::getByTag(taken)) {
        CCBUnitHead* head = CCBUnitHead::loadFromCCB();
        if (head) SkillHeads::show(head, taken);
        ReceiveMovie* movie = ReceiveMovie::createWithLabel(head, getLangWithFormat("receive_label", skill->getName()),
                                                            Lang::btnConfirm(), CCNode_Selector::Selector());
        if (movie) QxTopLayer::getInstance()->addChild(movie);
    }
    // Has to follow the store update, as it reads skill3 from the stored hero.
    showCurrentSkill();
}

void CCBPageCardsHeroChangeSkill::discardBtnSelector(engine::Node*) {
    if (m_busy || !m_rollShown) return;
    // The roll is dropped here; the server forgets it when the next one is asked for.
    setRollShown(false);
    showCurrentSkill();
}

PageBase* CCBPageCardsHeroChangeSkill::gallerySample() {
    PNHeroDescInfo* chosen = nullptr;
    // Takes the first match in star order. If no hero qualifies, chosen stays null and the page
    // opens without a hero.
    for (const auto& hero : PNAllHeroData::getInstance()->getAllHeros(PNAllHeroData::kSortByStar, 1)) {
        if (hero->skill >= kThirdStage && hero->skill3 > 0) {
            chosen = hero.get();
            break;
        }
    }
    auto* page = dynamic_cast<CCBPageCardsHeroChangeSkill*>(PNCCBLoader::loadPage(kPageId));
    if (!page) return nullptr;
    View::toPage(page);
    page->initWithHeroInfo(chosen);
    return page;
}
