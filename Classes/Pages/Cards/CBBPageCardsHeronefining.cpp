/*
 * Refines one hero by using up two others of its configuration. The hero's id is taken from the
 * player's current hero when the layout has loaded, and the hero is looked up again by that id
 * wherever it is needed, so no pointer into the store is kept. chooseMaterials fills m_chosen, the
 * confirm button sends those two ids, and the reply handler removes what was used up, takes over
 * the new figures and chooses again. The count lives twice, in m_count for the bonus lines and in
 * the user data for the counter and the limit, and the handler moves both together.
 */
#include "Pages/Cards/CBBPageCardsHeronefining.h"

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Units/TreasureWarning.h"
#include "engine/Actions.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCActionUtil.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Each pass carries the lowest level left to the end of the list, and only the last two places are
// read, so two passes are enough for a list of any length.
constexpr int kBubblePasses = 2;

}  // namespace

PNHeroDescInfo* CBBPageCardsHeronefining::getHero() const {
    return PNAllHeroData::getInstance()->getHeroInfobyID(m_hId);
}

void CBBPageCardsHeronefining::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("info", m_info);
    bind("tipLabel", m_tipLabel);
    bind("refiningCount", m_countLabel);
    bind("selfCard", m_selfCard);
    bind("cultureBtn", m_confirmBtn);
    bind("beHaveCard_1", m_card1);
    bind("beHaveCard_2", m_card2);
    bind("plus1", m_plus1);
    bind("plus2", m_plus2);
    bind("plus3", m_plus3);
    bind("Shuxing", m_shuxing);
    bind("attck", m_attack);
    bind("Life", m_life);
    bind("fangyu", m_defence);
    bind("RTimes", m_times);
}

void CBBPageCardsHeronefining::onCCBLoaded() {
    // On a tall screen the hero and the table rise under the tab bar, the tip and the button keep
    // to the menu bar and the panel reaches between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    // Without a current hero m_hId stays 0, and the page still gets its titles, bonus lines and
    // button.
    PNUserData* user = PNUserData::getInstance();
    if (PNHeroDescInfo* hero = user->currentHero.get()) {
        m_hId = hero->hId;
        if (CCBUnitHeroInfo* info = m_info.get()) info->initWithTypeAndHero(m_hId);
    }
    refreshTitles();
    // showBonus works from m_count, so the count is taken over before it is called.
    m_count = user->refiningCount;
    showBonus();
    if (CCBUnitButton* confirm = m_confirmBtn.get())
        confirm->config(getLang("btn_confirm"), this, &CBBPageCardsHeronefining::confirmBtnSelector);
    for (engine::Node* plus : {m_plus1.get(), m_plus2.get(), m_plus3.get()}) {
        if (plus) plus->addChild(engine::Sprite::create(kArrow));
    }
}

// Goes through refreshTitles so that the materials are chosen anew from the heroes the store holds
// now.
void CBBPageCardsHeronefining::reactivate() {
    if (getHero()) refreshTitles();
}

void CBBPageCardsHeronefining::refreshTitles() {
    const std::pair<CCBUnitHeroValue*, const char*> titles[] = {{m_shuxing.get(), "shuxing"},
                                                                {m_attack.get(), "attck"},
                                                                {m_defence.get(), "fangyu"},
                                                                {m_life.get(), "life"},
                                                                {m_times.get(), "Rtimes"}};
    for (const auto& [unit, key] : titles) {
        if (unit) unit->setTitle(getLang(key));
    }
    if (engine::Label* tip = m_tipLabel.get()) tip->setString(getLang("alert_text"));
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;  // with no hero there are no materials to choose
    if (CCBUnitHeroInfo* info = m_info.get()) info->changeHeroInfo(hero, true);
    if (CCBUnitHead* self = m_selfCard.get(); self && hero) {
        const HeroConfig* config = HeroConfig::getByTag(hero->confId);
        self->addIcon(hero->confId, config ? config->star : 0);
    }
    chooseMaterials();
}

// With a count of 4 the lines read +8% now and +10% next (2 * 4, then 2 * 4 + 2). The labels are
// found by tag, 30 to 32 and 40 to 42, and one missing from the layout is passed over.
void CBBPageCardsHeronefining::showBonus() {
    for (int i = 0; i < kBonusLines; ++i) {
        if (auto* now = getChildByTag<engine::Label>(kNowLabelTag + i))
            now->setString(Lang::format("+%d%%", kBonusPerRefining * m_count));
        if (auto* next = getChildByTag<engine::Label>(kNextLabelTag + i)) {
            next->setString(Lang::format("+%d%%", kBonusPerRefining * m_count + kBonusPerRefining));
            // This runs again after each successful refining; without the stop a second blink
            // would be laid over the first.
            next->stopAllActions();
            CCActionUtil::blink(next);
        }
    }
    if (engine::Label* count = m_countLabel.get())
        count->setString(Lang::format("%d/10", PNUserData::getInstance()->refiningCount));
}

// The pointers belong to the store's heroes and are good only until those are deleted, which is
// why the page keeps ids in m_chosen instead.
std::vector<PNHeroDescInfo*> CBBPageCardsHeronefining::materialsFor(const PNHeroDescInfo* hero) {
    std::vector<PNHeroDescInfo*> found;
    if (!hero) return found;
    for (const auto& other :
         PNAllHeroData::getInstance()->getAllHeros(PNAllHeroData::kSortByStar, PNAllHeroData::kDescending)) {
        if (other->confId != hero->confId || other->hId == hero->hId) continue;
        // A locked hero is never used up, and a team hero is never taken without asking.
        if (other->lock || other->position != 0) continue;
        found.push_back(other.get());
    }
    return found;
}

// The list comes by value, so sorting it leaves the caller's order alone. Levels 1, 2, 3 become 2,
// 3, 1 after the first pass and 3, 2, 1 after the second, and the ids of levels 1 and 2 are
// returned.
std::vector<int> CBBPageCardsHeronefining::chooseTwo(std::vector<PNHeroDescInfo*> materials) {
    if (materials.size() < 2) return {};
    // Exactly two are both taken whatever their levels, so they are not sorted and go out in
    // reverse of the order given.
    if (materials.size() > 2) {
        for (int pass = 0; pass < kBubblePasses; ++pass) {
            for (std::size_t i = 0; i + 1 < materials.size(); ++i) {
                // The strict comparison never swaps equal levels, so the later of two equals stays
                // nearer the end and is taken first.
                if (materials[i]->level < materials[i + 1]->level) std::swap(materials[i], materials[i + 1]);
            }
        }
    }
    return {materials[materials.size() - 1]->hId, materials[materials.size() - 2]->hId};
}

// The head shows the refined hero's own icon, which fits because a material has the same
// configuration; the cover marks a place no material was found for.
void CBBPageCardsHeronefining::showMaterialHead(CCBUnitHead* head, bool lit) {
    const PNHeroDescInfo* hero = getHero();
    if (!head || !hero) return;
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    head->addIcon(hero->confId, config ? config->star : 0);
    // The old cover goes first, so repeated calls neither pile covers up nor leave one on a head
    // that is lit now.
    head->removeChildByTag(kCoverTag);
    if (!lit) head->addChild(engine::Sprite::create(kCover), 1, kCoverTag);
}

// With a single material the first head is lit, the second covered and m_chosen left empty, which
// is what the confirm button tests.
void CBBPageCardsHeronefining::chooseMaterials() {
    m_chosen.clear();
    const std::vector<PNHeroDescInfo*> found = materialsFor(getHero());
    m_materialCount = found.size();
    showMaterialHead(m_card1.get(), !found.empty());
    showMaterialHead(m_card2.get(), found.size() >= 2);
    m_chosen = chooseTwo(found);
}

void CBBPageCardsHeronefining::confirmBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    if (PNUserData::getInstance()->refiningCount >= kMaxRefinings) return View::prompt(getLang("text_2"));
    if (m_chosen.size() < 2) return View::prompt(getLang("text_low"));
    // The callback only lowers the flag and sends nothing; the request goes out when confirm is
    // pressed again.
    if (m_treasureCheck) {
        // Every slot of every hero involved counts.
        std::vector<PNHeroDescInfo*> involved{hero};
        for (int hId : m_chosen) involved.push_back(PNAllHeroData::getInstance()->getHeroInfobyID(hId));
        if (PNHeroDescInfo* wearing = TreasureWarning::firstWearing(involved)) {
            TreasureWarning::show(wearing, TreasureWarning::kTreasureList,
                                  engine::Callback<>(this, &CBBPageCardsHeronefining::skipTreasureCheck));
            return;
        }
    }
    Server::request("Hero", "refining",
                    {{"hId", std::to_string(m_hId)}, {"hIds", Lang::format("%d,%d", m_chosen[0], m_chosen[1])}}, this,
                    &CBBPageCardsHeronefining::Hero_refiningHandler);
}

// Holds until the next reply that is no error, which raises the flag again.
void CBBPageCardsHeronefining::skipTreasureCheck() { m_treasureCheck = false; }

void CBBPageCardsHeronefining::Hero_refiningHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // What the reply names is removed whatever the refining result was, and before chooseMaterials
    // runs, so a used hero cannot be chosen again.
    PNAllHeroData::getInstance()->deleteUnBattleHeroArray(reply["delHero"]);
    JsonView treasures = reply["delTreasure"];
    for (int i = 0; i < treasures.size(); ++i) PNTreasureGroupData::getInstance()->removeTreasure(treasures[i].asInt());
    if (reply["refining"].asInt() == 1) {
        View::prompt(getLang("refiningSuccess"));
        PNUserData* user = PNUserData::getInstance();
        ++m_count;
        // showBonus reads the counter from the user data and the percentages from m_count, so both
        // are set before it.
        user->refiningCount = m_count;
        showBonus();
        JsonView info = reply["refiningHeroInfo"];
        // This is the store's own object, so the new figures hold beyond this page.
        if (PNHeroDescInfo* hero = getHero()) {
            hero->attack = info["attack"].asInt();
            hero->hp = info["hp"].asInt();
            hero->defense = info["defense"].asInt();
            hero->fightPower = info["fightPower"].asInt();
            if (CCBUnitHeroInfo* shown = m_info.get()) shown->changeHeroInfo(hero, true);
        }
    } else {
        View::prompt(getLang("refiningFalse"));
    }
    // The next two materials may wear treasures too, so the warning is armed again after success
    // and failure alike.
    m_treasureCheck = true;
    // Until this runs m_chosen still holds the ids just sent.
    chooseMaterials();
}
