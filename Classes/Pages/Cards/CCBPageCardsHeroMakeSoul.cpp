/*
 * Fills a list with the heroes that may be dissolved, keeps the player's picks by hero id, sends
 * them to the server and applies the reply to the local stores. buildList is the centre: loading,
 * returning to the page, closing a hero card and a successful reply all pass through it, and it
 * ends by recomputing the locks. m_picked is the lasting state, since rows are thrown away at each
 * rebuild. The star of the first pick decides which rows stay open.
 */
#include "Pages/Cards/CCBPageCardsHeroMakeSoul.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/MakeSoulItemRenderer.h"
#include "Popup/CCBPagePopupHero.h"
#include "Units/TreasureWarning.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPageCardsHeroMakeSoul::CCBPageCardsHeroMakeSoul() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageCardsHeroMakeSoul::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("confirmBtn", m_confirmBtn);
}

void CCBPageCardsHeroMakeSoul::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* b = m_confirmBtn.get())
        b->config(Lang::btnMakeSoul(), this, &CCBPageCardsHeroMakeSoul::confirmBtnSelector);
    // The list has to exist before buildList, which resets it and adds rows to it.
    createList(this, getPageTouchPriority());
    buildList();
}

void CCBPageCardsHeroMakeSoul::reactivate() { buildList(); }

int CCBPageCardsHeroMakeSoul::heroIdOf(const CCBListItem* row) { return heroRowId(row); }

// Returns 0 when the hero or its configuration is missing; applyStarLocks reads that 0 as nothing
// picked.
int CCBPageCardsHeroMakeSoul::starOf(int hId) {
    const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId);
    const HeroConfig* config = hero ? HeroConfig::getByTag(hero->confId) : nullptr;
    return config ? config->star : 0;
}

// Gathers the eligible ids first, prunes the picks against them and only then creates rows, so a
// row is never handed a pick that is no longer listed.
void CCBPageCardsHeroMakeSoul::buildList() {
    resetListItems();
    PNAllHeroData* store = PNAllHeroData::getInstance();
    std::vector<int> listed;
    for (const auto& hero : store->getHerosByCondition(PNAllHeroData::kListReserve, PNAllHeroData::kSortByStar,
                                                       PNAllHeroData::kDescending, 0)) {
        // The bound is exclusive: with kLowestStar at 3, a three star hero is skipped and a four
        // star hero is listed.
        const HeroConfig* config = HeroConfig::getByTag(hero->confId);
        // Team heroes and locked heroes are never used up.
        if (!config || config->star <= kLowestStar || hero->lock || hero->position != 0) continue;
        listed.push_back(hero->hId);
    }
    // A pick whose hero has gone is dropped.
    std::erase_if(m_picked, [&](int hId) { return std::find(listed.begin(), listed.end(), hId) == listed.end(); });
    for (int hId : listed) {
        MakeSoulItemRenderer* row = MakeSoulItemRenderer::create(hId, m_picked);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsHeroMakeSoul::rowSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsHeroMakeSoul::iconSelector));
        addRenderer(row);
    }
    renderList();
    // Every row at once: a pick locks the rows of the other kind, wherever they stand.
    endRendererMode();
    // Runs last because it walks the finished rows and touches their renderers.
    applyStarLocks();
}

void CCBPageCardsHeroMakeSoul::applyStarLocks() {
    // Looking at the first pick is enough, because once it is made the rows of any other star are
    // locked. With a five star hero picked, four star rows lock; when the last pick is removed the
    // value is 0 and they all open again.
    const int pickedStar = m_picked.empty() ? 0 : starOf(m_picked.front());
    for (const auto& row : getItems()) {
        const int star = starOf(heroIdOf(row.get()));
        const bool locked = pickedStar != 0 && star != pickedStar;
        row->setLocked(locked);
        // The row and its renderer each hold a lock state, and a row may have no renderer, so the
        // row is set first and the renderer only if present.
        if (ScrollListItemRenderer* renderer = row->getRenderer()) renderer->setLocked(locked);
    }
}

std::vector<int> CCBPageCardsHeroMakeSoul::pickedIds() const {
    std::vector<int> ids;
    for (const auto& row : getItems()) {
        const int hId = heroIdOf(row.get());
        // An id needs both a selected row and an entry in m_picked. Walking the rows gives list
        // order, not the order of picking.
        if (row->getSelected() && std::find(m_picked.begin(), m_picked.end(), hId) != m_picked.end())
            ids.push_back(hId);
    }
    return ids;
}

std::string CCBPageCardsHeroMakeSoul::hIdsParameter() const {
    std::string ids;
    // Each id is followed by a comma, the last one too, and no picks give an empty string, which
    // confirmBtnSelector tests for.
    for (int hId : pickedIds()) ids += Lang::format("%d,", hId);
    return ids;
}

void CCBPageCardsHeroMakeSoul::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    const int hId = heroIdOf(row);
    if (!row || hId == 0) return;
    if (ScrollListItemRenderer* renderer = row->getRenderer()) renderer->setSelected(row->getSelected());
    const bool picked = std::find(m_picked.begin(), m_picked.end(), hId) != m_picked.end();
    // Comparing the row's state with m_picked keeps ids unique: a second call with the same state
    // changes nothing.
    if (row->getSelected() && !picked) {
        m_picked.push_back(hId);
        warnOfTreasure(PNAllHeroData::getInstance()->getHeroInfobyID(hId));
    } else if (!row->getSelected() && picked) {
        std::erase(m_picked, hId);
    }
    // Needed after adding and after removing, since the first pick sets the locks and the last
    // removal lifts them.
    applyStarLocks();
}

void CCBPageCardsHeroMakeSoul::warnOfTreasure(PNHeroDescInfo* hero) {
    if (!TreasureWarning::wearsTreasure(hero)) return;
    m_warnedHero = hero->hId;
    // The pick stands whichever way the player answers.
    TreasureWarning::show(hero, TreasureWarning::kRemovalPage);
}

void CCBPageCardsHeroMakeSoul::iconSelector(engine::Node* sender) {
    // The id is kept rather than the pointer, so detailChangedSelector looks the hero up again and
    // copes with one that has gone.
    m_detailHero = heroIdOf(dynamic_cast<CCBListItem*>(sender));
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(m_detailHero);
    if (!hero) return;
    CCBPagePopupHero::openFor(hero, CCNode_Selector::Selector(this, &CCBPageCardsHeroMakeSoul::detailChangedSelector));
}

void CCBPageCardsHeroMakeSoul::detailChangedSelector(engine::Node*) {
    // A hero locked in the card can no longer be made into soul: it leaves the list and the picks.
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(m_detailHero);
    if (hero && hero->lock) std::erase(m_picked, m_detailHero);
    buildList();
}

void CCBPageCardsHeroMakeSoul::confirmBtnSelector(engine::Node*) {
    if (m_busy) return;
    const std::string ids = hIdsParameter();
    // Tested before m_busy is set; otherwise an empty selection would leave the button blocked
    // with no reply to release it.
    if (ids.empty()) return View::prompt(getLang("alert_noCard"));
    m_busy = true;
    Server::request("Hero_SkillSuccinct", "heroToSoul", {{"hIds", ids}}, this,
                    &CCBPageCardsHeroMakeSoul::Hero_SkillSuccinct_heroToSoulHandler);
}

void CCBPageCardsHeroMakeSoul::Hero_SkillSuccinct_heroToSoulHandler(int code, JsonView reply) {
    // Released before the result is checked, so a failed request can be repeated; the picks are
    // also untouched on failure.
    m_busy = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNTreasureGroupData* treasures = PNTreasureGroupData::getInstance();
    // The ids to remove come from the reply, not from m_picked, so the local stores follow what
    // the server really deleted.
    for (const JsonView& id : reply["delTreasure"].elements()) treasures->removeTreasure(id.asInt());
    PNAllHeroData* heroes = PNAllHeroData::getInstance();
    for (const JsonView& id : reply["delHero"].elements()) heroes->deleteUnBattleHero(id.asInt());
    PNUserData* user = PNUserData::getInstance();
    JsonView delta = reply["delta"];
    // Each kind of soul the reply names is credited.
    if (delta.has("goldSoul")) {
        const int gained = delta["goldSoul"].asInt();
        // The reply holds an increase, not a new total: owning 100 with a gain of 20 stores 120.
        user->setGoldSprite(user->getGoldSprite() + gained);
        showGain(ObjectConfig::getGoldSpirite(), getLangWithFormat("getGold", gained));
    }
    if (delta.has("purpleSoul")) {
        const int gained = delta["purpleSoul"].asInt();
        user->setPurpleSprite(user->getPurpleSprite() + gained);
        showGain(ObjectConfig::getPurpleSpirite(), getLangWithFormat("getPurple", gained));
    }
    // Cleared before the rebuild because the new rows are created from m_picked.
    m_picked.clear();
    buildList();
}

void CCBPageCardsHeroMakeSoul::showGain(int itemId, const std::string& text) {
    engine::Sprite* picture = engine::Sprite::create(ObjectConfig::itemIcon(itemId));
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(picture, text, Lang::btnConfirm(), CCNode_Selector::Selector());
    // The movie hangs on the top layer instead of this page, so rebuilding the list beneath does
    // not affect it.
    if (movie) QxTopLayer::getInstance()->addChild(movie);
}

PageBase* CCBPageCardsHeroMakeSoul::gallerySample() { return View::toPage(kPageId); }
