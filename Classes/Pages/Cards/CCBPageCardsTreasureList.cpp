/*
 * Shows the player's treasures as rows and keeps their order in m_shown between redraws. An empty
 * m_shown is the signal to read the store and sort afresh; otherwise buildList draws the kept
 * order and drops what the store no longer has. A tab change sorts the kept order again,
 * reactivation empties it, and the end of an upgrade just redraws.
 */
#include "Pages/Cards/CCBPageCardsTreasureList.h"

#include "Conf/HeroConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/BubbleSort.h"
#include "Data/PNAllHeroData.h"
#include "engine/Log.h"
#include "frame/CCNode_Selector.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

constexpr int kTreasureBase = 2000;
constexpr int kKindModulus = 100;

int starOf(const PNTreasureGroupInfo* t) {
    const TreasureConfig* c = TreasureConfig::getByTag(t->confId);
    // An unknown configuration counts as star 0, which puts it behind the known stars.
    return c ? c->star : 0;
}

// Ids that differ by whole hundreds share a kind: 2115 and 2315 both give 15.
int kindOf(const PNTreasureGroupInfo* t) { return (t->confId - kTreasureBase) % kKindModulus; }

/// How far the list reaches down over the row of the close button it keeps hidden.
constexpr float kButtonRow = 96;

void reachOverButtonRow(engine::Node* area) {
    if (!area) return;
    const engine::Size size = area->getContentSize();
    // Moving down and growing by the same 96 keeps the top edge of an area anchored at its bottom:
    // y 120 with height 600 becomes y 24 with height 696, and the top stays at 720.
    area->setPosition(area->getPosition().x, area->getPosition().y - kButtonRow);
    area->setContentSize({size.width, size.height + kButtonRow});
}

}  // namespace

void CCBPageCardsTreasureList::onCCBLoaded() {
    reachOverButtonRow(getChildByTag(kListAreaTag));
    configList();
    catalogueOnRight();
    if (CCBUnitButton* close = getCloseBtn()) {
        close->config(Lang::btnClose());
        close->setVisible(false);
    }
    buildList();
}

TreasureList CCBPageCardsTreasureList::sorted(TreasureList treasures, int mode) {
    TreasureList worn, unworn;
    for (auto& t : treasures) (t->hId >= 1 ? worn : unworn).push_back(std::move(t));
    for (TreasureList* part : {&worn, &unworn}) {
        if (mode == kByStar) {
            bubbleSortBy(*part, starOf, true);
        } else {
            bubbleSortBy(*part, kindOf, false);
        }
    }
    worn.insert(worn.end(), unworn.begin(), unworn.end());
    return worn;
}

void CCBPageCardsTreasureList::sortChanged(int mode) {
    m_sortMode = mode;
    // Sorting starts from the present order and is stable, so ties keep it: going from star to
    // kind leaves treasures of one kind with the highest star first within the worn and the unworn
    // part.
    m_shown = sorted(m_shown, mode);
    buildList();
}

void CCBPageCardsTreasureList::reactivate() {
    PageBase::reactivate();
    m_sortMode = kByStar;
    m_shown.clear();
    // The star tab shows again with the star order.
    if (CCBUnitRadioGroup* tabs = getSortRadio()) tabs->setSelectedTag(kByStar);
    buildList();
}

void CCBPageCardsTreasureList::buildList() {
    // The store is read just when no order is kept. A redraw after an upgrade therefore leaves the
    // treasure in its row even if its star rose, and treasures new to the store show once m_shown
    // has been emptied.
    if (m_shown.empty()) m_shown = sorted(PNTreasureGroupData::getInstance()->getTreasureList(), m_sortMode);
    resetListItems();
    PNAllHeroData* heroes = PNAllHeroData::getInstance();
    PNTreasureGroupData* store = PNTreasureGroupData::getInstance();
    TreasureList kept;
    for (const auto& treasure : m_shown) {
        // A treasure gone from the store since the order was made (an upgrade's material) goes.
        if (!store->getTreasureById(treasure->eId)) continue;
        kept.push_back(treasure);
        TreasureItemRenderer* row = addTreasureRow(treasure->eId, TreasureItemRenderer::Kind::upgrade, this,
                                                   &CCBPageCardsTreasureList::rowSelector);
        if (treasure->hId < 1) continue;
        const PNHeroDescInfo* wearer = heroes->getHeroInfobyID(treasure->hId);
        const HeroConfig* config = wearer ? HeroConfig::getByTag(wearer->confId) : nullptr;
        // A worn treasure whose hero or hero configuration is not found keeps its row, without the
        // name and the team mark.
        if (!config) {
            engine::logMissing(Lang::format("There is no heroDescInfo , heroHid %d", treasure->hId));
            continue;
        }
        row->setDesc(config->getName());
        row->setInTeam(true);
    }
    m_shown = kept;
    renderList();
}

void CCBPageCardsTreasureList::rowSelector(engine::Node* sender) {
    TreasureItemRenderer* row = treasureRendererOf(sender);
    const TreasureConfig* config = row ? row->getConfig() : nullptr;
    if (!config) return;
    if (config->star == kTopStar) return View::prompt(getLang("alert_max"));
    PageBase* page = View::toPage(kUpgradePage, PageData(row->getTreasureId()));
    // The callback is what brings the list up to date after an upgrade, so it is set on the page
    // just opened.
    if (auto* upgrade = dynamic_cast<CCNode_Selector*>(page))
        upgrade->setSelector(this, &CCBPageCardsTreasureList::upgradeDone);
}

void CCBPageCardsTreasureList::upgradeDone(engine::Node*) { buildList(); }
