#include "CampaignFixture.h"

#include "List/CCBListContainer.h"
#include "LogGuard.h"
#include "Panels/CCBMenuPanel.h"
#include "engine/Label.h"
#include "frame/PageTable.h"
#include "frame/PromptView.h"
#include "frame/View.h"
#include "net/Server.h"

using testing_support::LogGuard;

namespace {
constexpr int kFirstPrompts = 150;
constexpr int kPromptFrames = 150;
// Serves both as the tag of the menu's button and as the page tag waited for after the tap.
constexpr int kMapPage = 300;
constexpr int kListPage = 310;
constexpr int kSlideFrames = 40;

}  // namespace

void CampaignFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    ASSERT_TRUE(player.loginAs(kAccount));
    player.step(kFirstPrompts);
}

void CampaignFixture::TearDown() { game_test::Player::stopActions(); }

CCBPagePVE* CampaignFixture::map() { return dynamic_cast<CCBPagePVE*>(View::currentPage()); }
CCBPagePVEList* CampaignFixture::list() { return dynamic_cast<CCBPagePVEList*>(View::currentPage()); }

bool CampaignFixture::openMap() {
    CCBMenuPanel* menu = View::menuPanel();
    if (!menu || !player.tap(menu->getChildByTag(kMapPage))) return false;
    if (!player.waitForPage(kMapPage)) return false;
    // The page can be in front before its buttons exist, so callers may look one up only after
    // this wait.
    return player.waitUntil([] { return map() && map()->getIsPageReady() && !map()->getMapButtons().empty(); },
                            kReplyWait, "the map");
}

bool CampaignFixture::listRendered() {
    const bool built = player.waitUntil(
        [] {
            CCBPagePVEList* page = list();
            // The empty check matters: with no renderers and no items, 0 == 0 would pass as a
            // finished list.
            CCBListContainer* container = page ? page->getListContainer() : nullptr;
            return container && !container->isRendering() &&
                   container->getItems().size() == page->getRenderers().size() && !container->getItems().empty();
        },
        kReplyWait, "the stage rows");
    player.step(kSlideFrames);  // the rows slide in
    return built;
}

bool CampaignFixture::openList(int mapId) {
    PNMissionBtn* button = map() ? map()->getMissionBtnByConfId(mapId) : nullptr;
    if (!button) return false;
    // With taxes at 1 the tap sends Pve/taxes instead of opening the list, hence the second tap
    // below.
    if (button->getInfo()->taxes == 1) {
        if (!tapAndWait(button, "taxes")) return false;
        clearPrompt();
    }
    if (!player.tap(button)) return false;
    return player.waitForPage(kListPage) && listRendered();
}

CCBListItemPVE* CampaignFixture::row(int tag) {
    CCBPagePVEList* page = list();
    if (!page || !page->getListContainer()) return nullptr;
    for (const auto& node : page->getListContainer()->getItems()) {
        // A row with the right tag but another type also gives null.
        if (node->getTag() == tag) return dynamic_cast<CCBListItemPVE*>(node.get());
    }
    return nullptr;
}

CCBListItem* CampaignFixture::topRow() {
    CCBPagePVEList* page = list();
    if (!page || !page->getListContainer() || page->getListContainer()->getItems().empty()) return nullptr;
    return dynamic_cast<CCBListItem*>(page->getListContainer()->getItems().front().get());
}

std::string CampaignFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

void CampaignFixture::clearPrompt() { player.step(kPromptFrames); }

int CampaignFixture::sent(const std::string& action) const {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == "Pve" && r["do"].asString() == action) ++n;
    return n;
}

// True means the request was answered, not that it was granted: a refusal returns true as well.
bool CampaignFixture::tapAndWait(engine::Node* node, const std::string& action) {
    // Taken before the tap, so a request sent during the tap itself still counts as new.
    const int before = sent(action);
    if (!player.tap(node)) return false;
    if (!player.waitUntil([&] { return sent(action) > before; }, kReplyWait, "Pve/" + action)) return false;
    // The reply reaches the game some frames after the stand-in has it.
    if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the reply of Pve/" + action)) return false;
    player.step(2);
    return true;
}

void CampaignFixture::expectMissingBattlePages(bool succeeds) {
    if (!PageTable::find(701)) {
        LogGuard::expect("no page 701");
        LogGuard::expect("no formation page");
    }
    // Page 702 matters only for a fight that is won through to the battle, so a refused one passes
    // false.
    if (succeeds && !PageTable::find(702)) LogGuard::expect("no page 702");
}
