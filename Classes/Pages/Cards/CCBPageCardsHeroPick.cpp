/*
 * Lets the player choose the heroes of the battle team and sends the difference to the server.
 * Loading builds the rows from the store and ticks the heroes that already hold a position. After
 * that, a tap goes through rowSelector to pick, which edits m_picks, and then to refreshTotals,
 * which works out afresh which rows are locked. The picks reach the store only through the
 * expedition reply, so leaving by the close button drops them. m_sending holds back a second
 * request while one is pending.
 */
#include "Pages/Cards/CCBPageCardsHeroPick.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Popup/CCBPagePopupHero.h"
#include "Tutorial/TutorialManager.h"
#include "engine/MemberBinder.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kValueBundle = "CCBUnitHeroValue";

}  // namespace

void HeroPickItemRenderer::renderItem() {
    const PNHeroDescInfo* hero = getHeroInfo();
    HeroRowLook look;
    // An id without a hero record still draws a row, with the default look, because renderHeroRow
    // runs either way.
    if (hero) {
        look.desc = Lang::getStringWithFormat(kValueBundle, "leader", hero->leader);
        look.tip = Lang::getStringWithFormat(kValueBundle, "fight_power", hero->getFightPow());
    }
    renderHeroRow(look);
}

CCBPageCardsHeroPick::CCBPageCardsHeroPick() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageCardsHeroPick::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("teamInfo", m_teamInfo);
    bind("confirmBtn", m_confirmBtn);
    bind("discardBtn", m_discardBtn);
    bind("pickCount", m_pickCount);
}

void CCBPageCardsHeroPick::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* b = m_confirmBtn.get())
        b->config(Lang::getBtn("confirm"), this, &CCBPageCardsHeroPick::confirmBtnSelector);
    if (auto* b = m_discardBtn.get()) b->config(Lang::getBtn("close"), this, &CCBPageCardsHeroPick::discardBtnSelector);
    m_pageActionBtn = m_confirmBtn.get();
    createList(this, getPageTouchPriority());
    PNUserData* user = PNUserData::getInstance();
    if (auto* count = m_pickCount.get()) count->setString(Lang::formatInt(user->getPosition(user->getLv())));
    // Must be set before buildList, whose last step measures the picks against it; left at 0, it
    // would lock each unticked hero that costs leadership.
    m_totalLead = user->getTotalLead();
    buildList();
}

void CCBPageCardsHeroPick::buildList() {
    resetListItems();
    m_picks.clear();
    PNAllHeroData* store = PNAllHeroData::getInstance();
    // The battle list goes first, so the picks it yields are in place when the reserve rows look
    // for a twin among them.
    HeroList candidates = store->getHerosByCondition(PNAllHeroData::kListBattle, kSortByClass, 1, 0);
    for (auto& hero : store->getHerosByCondition(PNAllHeroData::kListReserve, PNAllHeroData::kSortByStar, 1, 0))
        candidates.push_back(hero);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const PNHeroDescInfo* hero = candidates[i].get();
        // The soaring page marks a hero it holds as material with the target's id, and such a hero
        // gets no row here.
        if (hero->heroSoaring >= 1) continue;
        auto* row = HeroPickItemRenderer::create(hero->hId);
        row->setTag(static_cast<int>(i));
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsHeroPick::rowSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsHeroPick::iconSelector));
        if (hero->position >= 1) {
            pick(hero->hId, true);
            row->setSelected(true);
        } else {
            // Two records with different hId can share a confId, and that shared confId is what
            // makes them twins.
            const bool twin = std::any_of(m_picks.begin(), m_picks.end(), [&](int id) {
                const PNHeroDescInfo* picked = store->getHeroInfobyID(id);
                return picked && picked->confId == hero->confId;
            });
            row->setLocked(twin);
        }
        addRenderer(row);
    }
    renderList();
    // The locks set in the loop cover twins alone; this pass adds the leadership and team size
    // limits.
    refreshTotals();
}

bool CCBPageCardsHeroPick::isPicked(int hId) const {
    return std::find(m_picks.begin(), m_picks.end(), hId) != m_picks.end();
}

void CCBPageCardsHeroPick::pick(int hId, bool on) {
    // An id already held is not added again, so m_picks has no duplicates and keeps the order of
    // ticking.
    if (on && !isPicked(hId)) m_picks.push_back(hId);
    if (!on) m_picks.erase(std::remove(m_picks.begin(), m_picks.end(), hId), m_picks.end());
}

int CCBPageCardsHeroPick::pickedLead() const {
    int sum = 0;
    for (int id : m_picks) {
        // A picked id that the store no longer knows adds nothing to the sum.
        if (const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(id)) sum += hero->leader;
    }
    return sum;
}

void CCBPageCardsHeroPick::refreshTotals() {
    PNAllHeroData* store = PNAllHeroData::getInstance();
    PNUserData* user = PNUserData::getInstance();
    const int sum = pickedLead();
    // Leadership still free, or 0 once the picks fill the open places. With a total of 50 and 42
    // used, a hero costing 8 stays open and one costing 9 is locked.
    const int remaining = static_cast<int>(m_picks.size()) < user->getOpenCount() ? m_totalLead - sum : 0;
    if (auto* info = m_teamInfo.get()) {
        info->renderLead(sum, m_totalLead);
        info->renderFight(user->getTotalFightPower());
    }
    for (const auto& renderer : getRenderers()) {
        auto* row = dynamic_cast<HeroRowRenderer*>(renderer.get());
        // Ticked rows are passed over: a picked hero would match itself as a twin, and its row
        // would then lock.
        if (!row || row->getSelected()) continue;
        const PNHeroDescInfo* hero = row->getHeroInfo();
        if (!hero) {
            row->setLocked(true);
            continue;
        }
        const bool twin = std::any_of(m_picks.begin(), m_picks.end(), [&](int id) {
            const PNHeroDescInfo* picked = store->getHeroInfobyID(id);
            return picked && picked->confId == hero->confId;
        });
        row->setLocked(twin || hero->leader > remaining);
    }
}

void CCBPageCardsHeroPick::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    auto* renderer = row ? dynamic_cast<HeroRowRenderer*>(row->getRenderer()) : nullptr;
    if (!renderer) return;
    if (auto* b = m_confirmBtn.get()) b->setEnabled(true);
    const bool on = row->getSelected();
    // The row has already flipped when this runs, so a tick on a locked row is taken back here,
    // before the renderer or m_picks hears of it. Unticking is not refused.
    if (on && renderer->getLocked()) {
        row->setSelected(false);
        return;
    }
    renderer->setSelected(on);
    if (renderer->getHeroInfo()) pick(renderer->getHeroId(), on);
    refreshTotals();
}

void CCBPageCardsHeroPick::iconSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    auto* renderer = row ? dynamic_cast<HeroRowRenderer*>(row->getRenderer()) : nullptr;
    PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    // heroLockChanged ignores its sender and finds the row through getActiveItem, so the row has
    // to be active before the popup opens.
    setActiveItem(row);
    CCBPagePopupHero::openFor(hero, CCNode_Selector::Selector(this, &CCBPageCardsHeroPick::heroLockChanged));
}

void CCBPageCardsHeroPick::heroLockChanged(engine::Node*) {
    CCBListItem* row = getActiveItem();
    auto* renderer = row ? dynamic_cast<HeroRowRenderer*>(row->getRenderer()) : nullptr;
    const PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    hero->lock ? row->addHeroLocked() : row->removeHeroLocked();
}

// Lists the heroes leaving the team as id:0, in position order, then each pick as id:1, in picking
// order. With a team of 11 and 12 and picks 11 and 15, the result is "12:0,11:1,15:1"; a hero who
// stays is sent again with 1.
std::string CCBPageCardsHeroPick::changeList() const {
    std::vector<std::string> parts;
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    std::stable_sort(team.begin(), team.end(), [](const auto& a, const auto& b) { return a->position < b->position; });
    for (const auto& hero : team) {
        if (!isPicked(hero->hId)) parts.push_back(Lang::format("%d:%d", hero->hId, 0));
    }
    for (int id : m_picks) parts.push_back(Lang::format("%d:%d", id, 1));
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ",") + part;
    return out;
}

void CCBPageCardsHeroPick::confirmBtnSelector(engine::Node*) {
    if (m_picks.empty()) return QxTopLayer::ShowPromt(getLang("alert_onePeople").c_str());
    if (m_sending) return;
    m_sending = true;
    Server::request("Hero", "expedition", {{"changeList", changeList()}}, this,
                    &CCBPageCardsHeroPick::Hero_expeditionHandler);
}

void CCBPageCardsHeroPick::discardBtnSelector(engine::Node*) { View::back(); }

void CCBPageCardsHeroPick::Hero_expeditionHandler(int code, JsonView reply) {
    // Cleared before the result is checked, so after an error the button works again and the picks
    // are still there.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNAllHeroData* store = PNAllHeroData::getInstance();
    store->getBattleHeroDatabyJson(reply["fightHeroInfo"], true);
    store->getUnBattleHeroDatabyJson(reply["otherHeroInfo"]);
    // Both lists have to be loaded first, since the new total is worked out from the store.
    PNUserData::getInstance()->setTotalFightPower(store->fightpoint());
    View::back();
    if (!TutorialManager::playerGuideComplete()) Event::post(kGuideDone);
}
