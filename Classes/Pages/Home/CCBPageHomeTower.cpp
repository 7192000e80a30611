#include "Pages/Home/CCBPageHomeTower.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Home/TowerItemRenderer.h"
#include "engine/MemberBinder.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// The members of a numbered object ("0", "1", …) in the order of their numbers; a key that is no
// plain decimal number is left out.
std::vector<std::pair<long long, JsonView>> numberedMembers(JsonView object) {
    std::vector<std::pair<long long, JsonView>> out;
    for (const std::string& key : object.memberNames()) {
        long long n = 0;
        const char* end = key.data() + key.size();
        const auto [ptr, ec] = std::from_chars(key.data(), end, n);
        if (key.empty() || ec != std::errc() || ptr != end || n < 0) continue;
        out.emplace_back(n, object[key]);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

bool knownTower(int id) { return id == CCBPageHomeTower::kExpTower || id == CCBPageHomeTower::kRebirthTower; }

}  // namespace

CCBPageHomeTower::CCBPageHomeTower() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeTower::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CCBPageHomeTower::onCCBLoaded() {
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, kPageId);
        title->removeRightBtn();
    }
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    Server::request("Pve_Activity", "getList", {}, this, &CCBPageHomeTower::Pve_Activity_getListHandler);
}

int CCBPageHomeTower::levelOf(int towerId) const {
    for (std::size_t i = 0; i < m_towerIds.size(); ++i)
        if (m_towerIds[i] == towerId) return m_towerLevels[i];
    return -1;
}

void CCBPageHomeTower::Pve_Activity_getListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    const JsonView list = reply["list"];
    if (!list) return;
    m_towerIds.clear();
    m_towerLevels.clear();
    resetListItems();
    for (const auto& [number, tower] : numberedMembers(list)) {
        const int id = tower["id"].asInt();
        // A tower this game has no page for is left out rather than shown as a dead row.
        if (!knownTower(id)) continue;
        m_towerIds.push_back(id);
        m_towerLevels.push_back(tower["userLevel"].asInt());
        auto* row = TowerItemRenderer::create();
        row->setPage(this);
        row->setTag(id);
        row->setTowerId(id);
        row->setLimitLevel(m_towerLevels.back());
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageHomeTower::itemSelector),
                                 CCNode_Selector::Selector(this, &CCBPageHomeTower::iconSelector));
        addRenderer(row);
    }
    renderList();
}

void CCBPageHomeTower::itemSelector(engine::Node* row) {
    const int id = row ? row->getTag() : -1;
    const int needed = levelOf(id);
    if (needed < 0 || PNUserData::getInstance()->getLv() < needed) return;
    if (id == kExpTower) View::toPage(kExpTowerPage);
    if (id == kRebirthTower) View::toPage(kRebirthTowerPage);
}
