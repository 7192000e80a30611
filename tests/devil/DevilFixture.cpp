#include "DevilFixture.h"

#include <ctime>

#include "engine/Label.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr int kFirstPrompts = 150;

// Endless actions are let go only when their node stops them: stop them all, so that what remains at
// exit is no leak.
void stopActions(engine::Node* node) {
    node->stopAllActions();
    for (engine::Node* child : node->getChildren()) stopActions(child);
}

}  // namespace

void DevilFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    Json::Value patch;
    patch["activityNotice"] = Json::Value(Json::arrayValue);
    patch["loginSignOpen"] = false;
    patchAccount(patch);
}

void DevilFixture::TearDown() {
    if (engine::Scene* scene = View::scene()) stopActions(scene);
}

void DevilFixture::patchAccount(const Json::Value& patch) {
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

bool DevilFixture::login() {
    if (!player.loginAs(kAccount)) return false;
    player.step(kFirstPrompts);
    return true;
}

PageBase* DevilFixture::open(int id) {
    PageBase* page = PNCCBLoader::loadPage(id);
    if (!page) return nullptr;
    engine::WeakPtr<PageBase> shown(page);
    View::toPage(page);
    player.step(kOpening);
    return shown.get();
}

bool DevilFixture::answered(const std::string& module, const std::string& action, int count) {
    return player.waitUntil([&] { return sent(module, action) >= count && !Server::isBusy(); }, kReplyWait,
                            module + "/" + action);
}

int DevilFixture::sent(const std::string& module, const std::string& action) const {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) ++n;
    return n;
}

int DevilFixture::topPopup() {
    auto* popup = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
    return popup ? popup->getPageTag() : 0;
}

Json::Int64 DevilFixture::now() { return static_cast<Json::Int64>(std::time(nullptr)); }

std::string DevilFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}
