#include "FortuneFixture.h"

#include "Data/PNBagData.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageBase.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr int kFirstPrompts = 150;
constexpr int kRefused = 1018;

// Endless actions are let go only when their node stops them: stop them all, so that what
// remains at exit is no leak.
void stopActions(engine::Node* node) {
    node->stopAllActions();
    for (engine::Node* child : node->getChildren()) stopActions(child);
}

}  // namespace

void FortuneFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    Json::Value patch;
    patch["activityNotice"] = Json::Value(Json::arrayValue);
    patch["loginSignOpen"] = false;
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

void FortuneFixture::TearDown() {
    if (engine::Scene* scene = View::scene()) stopActions(scene);
}

// The empty patch changes nothing and serves to read the account. The edited copy is then sent
// back key by key, so nested objects travel whole. A failed ASSERT leaves only this function, not
// the test that called it.
void FortuneFixture::shapeAccount(const std::function<void(Json::Value&)>& edit) {
    Json::Value doc = standIn.editAccount(kAccount, Json::Value(Json::objectValue));
    ASSERT_TRUE(doc.isObject());
    edit(doc);
    Json::Value patch(Json::objectValue);
    for (const auto& key : doc.getMemberNames()) patch[key] = doc[key];
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

bool FortuneFixture::login() {
    if (!player.loginAs(kAccount)) return false;
    player.step(kFirstPrompts);
    return true;
}

PageBase* FortuneFixture::open(int id) {
    PageBase* page = PNCCBLoader::loadPage(id);
    if (!page) return nullptr;
    // The page may be replaced and freed during the steps. The weak pointer then yields null
    // instead of a dangling address.
    engine::WeakPtr<PageBase> shown(page);
    View::toPage(page);
    player.step(kOpening);
    return shown.get();
}

bool FortuneFixture::answered(const std::string& module, const std::string& action, int count) {
    return player.waitUntil([&] { return sent(module, action) >= count && !Server::isBusy(); }, kReplyWait,
                            module + "/" + action);
}

int FortuneFixture::sent(const std::string& module, const std::string& action) const {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) ++n;
    return n;
}

Json::Value FortuneFixture::lastSent(const std::string& module, const std::string& action) const {
    // Overwritten at each match, so the newest request remains. Without a match the value stays
    // null.
    Json::Value last;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) last = r;
    return last;
}

int FortuneFixture::storedCount(const Json::Value& list, int confId) {
    // The first entry with this id decides; amounts of further entries are not added up.
    for (const auto& entry : list)
        if (entry["confId"].asInt() == confId) return entry["number"].asInt();
    return 0;
}

int FortuneFixture::bagCount(int confId) {
    PNBagInfo* info = PNBagData::getInstance()->getBagInfoByID(confId);
    return info ? info->number : 0;
}

std::string FortuneFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

int FortuneFixture::topPopup() {
    // The cast gives null both for no popup and for one that is no PageBase, and both are reported
    // as 0.
    auto* popup = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
    return popup ? popup->getPageTag() : 0;
}

void FortuneFixture::refuseNext(const std::string& module, const std::string& action) {
    ASSERT_TRUE(standIn.replace(module, action, R"({"code":)" + std::to_string(kRefused) + R"(,"ts":1})"));
}

void FortuneFixture::closeMovies() {
    // The bound ends the loop even if a new show follows each closed one.
    constexpr int kMostShows = 4;
    for (int i = 0; i < kMostShows; ++i) {
        ReceiveMovie* movie = ReceiveMovie::currentInstance();
        if (!movie || !movie->getParent()) return;
        // The button comes once the show has come in.
        auto shown = [movie] {
            const CCBUnitButton* button = movie->getBtn();
            // A node can be visible itself under a hidden parent, so the whole chain up to the
            // root is checked. With no button the loop is skipped and the return below gives
            // false.
            for (const engine::Node* n = button; n; n = n->getParent())
                if (!n->isVisible()) return false;
            return button && button->getParent() != nullptr;
        };
        if (!player.waitUntil(shown, kReplyWait, "the reward show's button") || !player.tap(movie->getBtn())) return;
        player.step(2);
    }
}
