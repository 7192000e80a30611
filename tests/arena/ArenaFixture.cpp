#include "ArenaFixture.h"

#include <algorithm>

#include "Battle/BattleLossView.h"
#include "Battle/CCBPageBattleField.h"
#include "Battle/CCBPageBattleTeam.h"
#include "Data/PNUserData.h"
#include "List/CCBListContainer.h"
#include "List/PNScrollView.h"
#include "Panels/CCBMenuPanel.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/Label.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kFirstPrompts = 150;
constexpr int kPromptFrames = 150;
constexpr int kSlideFrames = 40;
constexpr int kShowFrames = 900;
constexpr int kFastest = 3;

// Looked up afresh on each call, because the current page changes between polls; null while
// another page is shown.
CCBPageBattleField* field() { return dynamic_cast<CCBPageBattleField*>(View::currentPage()); }
engine::Node* overlay() { return QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag); }
}  // namespace

// The patch goes in before the login, so that the game loads the changed account. A failed ASSERT
// here ends SetUp, and gtest then skips the test's body but still runs TearDown.
void ArenaFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    const Json::Value patch = accountPatch();
    if (!patch.isNull()) {
        ASSERT_FALSE(standIn.editAccount(kAccount, patch).isNull());
    }
    ASSERT_TRUE(player.loginAs(kAccount));
    player.step(kFirstPrompts);
}

// The scene outlives the test, and the engine lets go of endless actions only when their node
// stops them: stop them all, so that what remains at exit is no leak.
void ArenaFixture::TearDown() { game_test::Player::stopActions(); }

CCBPagePVP* ArenaFixture::arena() { return dynamic_cast<CCBPagePVP*>(View::currentPage()); }

bool ArenaFixture::openArena() {
    if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the replies before the arena")) return false;
    CCBMenuPanel* menu = View::menuPanel();
    if (!menu || !player.tap(menu->getPageBtn(CCBPagePVP::kPageId))) return false;
    if (!player.waitForPage(CCBPagePVP::kPageId)) return false;
    auto* list = dynamic_cast<CCBPage_ScrollList*>(arena() ? arena()->getCurrentSubPage() : nullptr);
    return list && rowsBuilt(list);
}

// The index counts from 1, so 2 picks tabs()[1].
bool ArenaFixture::openTab(int index) {
    if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the replies before the tab")) return false;
    CCBUnitTabBar* bar = arena() ? arena()->getTabBar() : nullptr;
    // The tab bar tags its tabs with their pages.
    if (!bar || !player.tap(bar->getChildByTag(CCBPagePVP::tabs()[static_cast<std::size_t>(index - 1)]))) return false;
    player.step(2);
    auto* list = dynamic_cast<CCBPage_ScrollList*>(arena()->getCurrentSubPage());
    return list && rowsBuilt(list);
}

// In renderer mode there must be as many rows as renderers: with 10 renderers and 6 rows the wait
// goes on. Otherwise one row is enough. A list that stays empty runs out the wait and gives false.
bool ArenaFixture::rowsBuilt(CCBPage_ScrollList* list) {
    const bool built = player.waitUntil(
        [list] {
            CCBListContainer* container = list->getListContainer();
            return !Server::isBusy() && container && !container->isRendering() && !container->getItems().empty() &&
                   (!list->getRendererMode() || container->getItems().size() == list->getRenderers().size());
        },
        kReplyWait, "the rows");
    player.step(kSlideFrames);  // the rows slide in
    return built;
}

CCBListItem* ArenaFixture::rowAt(CCBPage_ScrollList* list, std::size_t index) {
    CCBListContainer* container = list ? list->getListContainer() : nullptr;
    if (!container || index >= container->getItems().size()) return nullptr;
    return dynamic_cast<CCBListItem*>(container->getItems()[index].get());
}

// Takes the first visible prompt among the scene's direct children, and gives an empty string when
// none is showing, so it has to be read before clearPrompt lets the frames pass.
std::string ArenaFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

void ArenaFixture::clearPrompt() { player.step(kPromptFrames); }

int ArenaFixture::sent(const std::string& action, const std::string& module) const {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) ++n;
    return n;
}

// True means that the reply has come, not that the server accepted: refused requests are awaited
// this way too.
bool ArenaFixture::tapAndWait(engine::Node* node, const std::string& action, const std::string& module) {
    // Counted before the tap, so that an earlier request is not taken for this one: with one
    // already sent, the wait ends at two.
    const int before = sent(action, module);
    if (!player.tap(node)) return false;
    if (!player.waitUntil([&] { return sent(action, module) > before; }, kReplyWait, module + "/" + action))
        return false;
    // The reply reaches the game some frames after the stand-in has it.
    if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the reply of " + action)) return false;
    player.step(2);
    return true;
}

bool ArenaFixture::fightThroughFormation(const std::string& action) {
    if (!player.waitForPage(CCBPageBattleTeam::kPageId)) return false;
    if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the team's power")) return false;
    if (!tapAndWait(player.find("enterBtn"), action)) return false;
    if (!player.waitForPage(CCBPageBattleField::kPageId, kReplyWait)) return false;
    // The speed button, up to the fastest, once the intro has handed over.
    if (!player.waitUntil([] { return field() && field()->introEnded(); }, kBattleFrames, "the intro")) return false;
    // The level is read again after each tap, so a battle already at the fastest gets no tap.
    while (field()->speed().level() < kFastest)
        if (!player.tap("speedBtn")) return false;
    return player.waitUntil([] { return field() && field()->resultShown(); }, kBattleFrames, "the result");
}

bool ArenaFixture::leaveResult() {
    engine::Node* shown = nullptr;
    if (!player.waitUntil(
            [&shown] {
                // The overlay is kept from the last poll for the tap below. A win is a
                // ReceiveMovie and must have played to its end; any other overlay counts as soon
                // as it is there. The win is then tapped on its scene cover, the other on itself.
                shown = overlay();
                auto* win = dynamic_cast<ReceiveMovie*>(shown);
                return shown && (!win || win->isComplete());
            },
            kShowFrames, "the result overlay"))
        return false;
    player.step(30);
    engine::Node* target = shown;
    if (auto* win = dynamic_cast<ReceiveMovie*>(shown)) target = win->getSceneCover();
    if (!player.tap(target)) return false;
    return player.waitForPage(CCBPagePVP::kPageId);
}

void ArenaFixture::expectStoresAgree() {
    const Json::Value stored = account();
    const Json::Value& user = stored["userInfo"];
    PNUserData* mine = PNUserData::getInstance();
    EXPECT_EQ(mine->getpoint(), user["point"].asInt());
    EXPECT_EQ(mine->getcash(), user["cash"].asDouble());
    // The game's gold is the account's mcash, while its cash keeps the same name.
    EXPECT_EQ(mine->getgold(), user["mcash"].asDouble());
    EXPECT_EQ(mine->getTotalVigour(), stored["vigour"]["value"].asInt());
}

bool ArenaFixture::reveal(engine::Node* page, engine::Node* node) {
    auto* list = dynamic_cast<CCBPage_ScrollList*>(page);
    PNScrollView* view = list ? list->getScrollView() : nullptr;
    if (!view || !node) return false;
    constexpr float kMargin = 40.0f;
    constexpr float kMostPerDrag = 260.0f;
    constexpr int kDrags = 8;
    constexpr int kSettle = 60;
    // The position is measured again on each pass, after the list has settled, because one drag
    // may not be enough.
    for (int i = 0; i < kDrags; ++i) {
        const engine::Vec2 low = view->convertToWorldSpace({0, 0});
        const float high = low.y + view->getViewSize().height;
        const float x = low.x + view->getViewSize().width / 2;
        const float y = node->convertToWorldSpaceAR({0, 0}).y;
        if (y >= low.y + kMargin && y <= high - kMargin) return true;
        const bool below = y < low.y + kMargin;
        // Aims one margin inside the accepted band. With a window from 100 to 500 and the node at
        // 600, the drag is 600 - 500 + 80 = 180, which puts the node at 420 if the list follows
        // the finger. A node at -300 would need 480, so it gets 260 now and the rest on the next
        // pass.
        const float by = std::min(kMostPerDrag, below ? low.y + 2 * kMargin - y : y - high + 2 * kMargin);
        if (below) {
            player.drag({x, low.y + kMargin}, {x, low.y + kMargin + by});
        } else {
            player.drag({x, high - kMargin}, {x, high - kMargin - by});
        }
        player.step(kSettle);
    }
    ADD_FAILURE() << "the row did not come into the list's window";
    return false;
}
