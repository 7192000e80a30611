#include "SocialFixture.h"

#include "List/CCBListContainer.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kFirstPrompts = 150;
constexpr int kPromptFrames = 150;
constexpr int kSlideFrames = 40;

void stopActions(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    for (engine::Node* child : node->getChildren()) stopActions(child);
}

/// The list page shown: a container's tab when a container is shown.
CCBPage_ScrollList* shownList() {
    if (auto* page = dynamic_cast<CCBPage_ScrollList*>(View::currentPage())) return page;
    return dynamic_cast<CCBPage_ScrollList*>(View::getSubPage());
}
}  // namespace

void SocialFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    ASSERT_TRUE(player.loginAs(kAccount));
    player.step(kFirstPrompts);
}

void SocialFixture::TearDown() {
    // The engine lets go of endless actions only when their node stops them.
    if (engine::Scene* scene = View::scene()) stopActions(scene);
    stopActions(QxTopLayer::getInstance());
    stopActions(PopupManager::getInstance());
}

bool SocialFixture::listRendered() {
    const bool built = player.waitUntil(
        [] {
            CCBPage_ScrollList* page = shownList();
            CCBListContainer* container = page ? page->getListContainer() : nullptr;
            return container && !Server::isBusy() && !container->isRendering() && !container->getItems().empty();
        },
        kReplyWait, "the rows");
    player.step(kSlideFrames);
    return built;
}

CCBListItem* SocialFixture::rowOf(const std::string& userId) {
    CCBPage_ScrollList* page = shownList();
    if (!page || !page->getListContainer()) return nullptr;
    for (const auto& node : page->getListContainer()->getItems()) {
        auto* row = dynamic_cast<CCBListItem*>(node.get());
        const Json::Value* data = row ? row->getData().get<Json::Value>() : nullptr;
        if (data && (*data)["userId"].asString() == userId) return row;
    }
    return nullptr;
}

std::string SocialFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

void SocialFixture::clearPrompt() { player.step(kPromptFrames); }

int SocialFixture::sent(const std::string& module, const std::string& action) const {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) ++n;
    return n;
}

bool SocialFixture::waitIdle() {
    const bool idle = player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the replies");
    player.step(2);
    return idle;
}

bool SocialFixture::tapAndWait(engine::Node* node, const std::string& module, const std::string& action) {
    const int before = sent(module, action);
    if (!player.tap(node)) return false;
    if (!player.waitUntil([&] { return sent(module, action) > before; }, kReplyWait, module + "/" + action))
        return false;
    return waitIdle();
}
