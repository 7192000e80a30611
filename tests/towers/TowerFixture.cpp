#include "TowerFixture.h"

#include "Battle/BattleController.h"
#include "Battle/CCBPageBattleField.h"
#include "Battle/CCBPageBattleTeam.h"
#include "Battle/CCBPageBattleVictory.h"
#include "Data/PNUserData.h"
#include "List/CCBListContainer.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kPromptFrames = 150;
constexpr int kSlideFrames = 40;

// Null while another kind of page is up, so the waits below can poll these two during a change of
// page.
CCBPage_ScrollList* currentList() { return dynamic_cast<CCBPage_ScrollList*>(View::currentPage()); }
CCBPageBattleField* field() { return dynamic_cast<CCBPageBattleField*>(View::currentPage()); }
}  // namespace

void TowerFixture::SetUp() {
    JourneyFixture::SetUp();
    // A null patch leaves the account as it is. Any other is applied before login, because the
    // game takes its data from the replies that follow.
    const Json::Value patch = accountPatch();
    if (!patch.isNull()) {
        ASSERT_FALSE(standIn.editAccount(kAccount, patch).isNull());
    }
    ASSERT_TRUE(login());
}

bool TowerFixture::listRendered() {
    const bool built = player.waitUntil(
        [] {
            CCBPage_ScrollList* page = currentList();
            CCBListContainer* container = page ? page->getListContainer() : nullptr;
            // An empty list never counts as rendered. The item count must match the renderers, so
            // a list still short of some rows keeps the wait going.
            return container && !Server::isBusy() && !container->isRendering() && !container->getItems().empty() &&
                   container->getItems().size() == page->getRenderers().size();
        },
        kReplyWait, "the rows");
    player.step(kSlideFrames);
    return built;
}

CCBListItem* TowerFixture::row(int tag) {
    CCBPage_ScrollList* page = currentList();
    if (!page || !page->getListContainer()) return nullptr;
    // Rows are found by tag. The pointer belongs to the container, so it should be fetched again
    // after the list is rebuilt.
    for (const auto& node : page->getListContainer()->getItems())
        if (node->getTag() == tag) return dynamic_cast<CCBListItem*>(node.get());
    return nullptr;
}

void TowerFixture::clearPrompt() { player.step(kPromptFrames); }

bool TowerFixture::tapAndWait(engine::Node* node, const std::string& module, const std::string& action) {
    // Counted before the tap, so an earlier request of the same kind can't satisfy the wait.
    const int before = sent(module, action);
    if (!player.tap(node)) return false;
    if (!player.waitUntil([&] { return sent(module, action) > before; }, kReplyWait, module + "/" + action))
        return false;
    // A request counts as sent before its reply is in, so this second wait is needed before
    // results are read.
    if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the reply of " + module + "/" + action))
        return false;
    // Gives the page two frames to act on the reply.
    player.step(2);
    return true;
}

bool TowerFixture::fightToVictory(const std::string& module) {
    // Taken on entry, so an earlier fight in the same journey doesn't pass for this one.
    const int before = sent(module, "fighting");
    if (!player.waitForPage(CCBPageBattleTeam::kPageId)) return false;
    if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the team's power")) return false;
    if (!player.tap("enterBtn")) return false;
    if (!player.waitUntil([&] { return sent(module, "fighting") > before; }, kReplyWait, module + "/fighting"))
        return false;
    if (!player.waitForPage(CCBPageBattleField::kPageId, kReplyWait)) return false;
    if (!player.waitUntil([] { return field() && field()->introEnded(); }, kBattleFrames, "the intro")) return false;
    // The level is read again after each tap, until it reaches kFastest.
    while (field()->speed().level() < kFastest)
        if (!player.tap("speedBtn")) return false;
    if (!player.waitUntil([] { return field() && field()->resultShown(); }, kBattleFrames, "the result")) return false;
    // A lost battle shows a result too, and then the wait for the win overlay would only run out.
    if (!BattleController::getInstance()->isWin()) return false;
    ReceiveMovie* win = nullptr;
    if (!player.waitUntil(
            [&win] {
                // The overlay hangs in the top layer and not in the page, so it is fetched there
                // by tag, and it must have played to its end before it is tapped.
                win =
                    dynamic_cast<ReceiveMovie*>(QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag));
                return win && win->isComplete();
            },
            kShowFrames, "the win overlay"))
        return false;
    if (!player.tap(win->getSceneCover())) return false;
    return player.waitForPage(CCBPageBattleVictory::kPageId);
}

bool TowerFixture::leaveVictory(int page) {
    auto victory = [] { return dynamic_cast<CCBPageBattleVictory*>(View::currentPage()); };
    // The page is looked up on each poll, and the tap that leaves is held back until the tip is
    // shown.
    if (!player.waitUntil([&] { return victory() && victory()->isTipShown(); }, kShowFrames, "the tip")) return false;
    player.step(60);
    if (!player.tap(victory())) return false;
    return player.waitForPage(page);
}

// Call this once replies have settled, since it reads both sides as they are now. The names
// differ: the game's gold is the account's mcash. Each field is checked on its own, so one run
// lists all that disagree.
void TowerFixture::expectStoresAgree() {
    const Json::Value stored = account();
    const Json::Value& user = stored["userInfo"];
    PNUserData* mine = PNUserData::getInstance();
    EXPECT_EQ(mine->getcash(), user["cash"].asDouble());
    EXPECT_EQ(mine->getgold(), user["mcash"].asDouble());
    EXPECT_EQ(mine->getLv(), user["level"].asInt());
    EXPECT_EQ(mine->getExp(), user["exp"].asInt());
    EXPECT_EQ(mine->getTotalPower(), stored["power"]["value"].asInt());
}
