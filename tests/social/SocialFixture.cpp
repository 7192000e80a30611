/*
 * Logs the player in before each test and supplies the waits and lookups the social tests are
 * built from. The list helpers find the shown page again on every call, so they keep working after
 * a page change. A test opens a page, calls listRendered() and only then rowOf(), because a row
 * that is not built yet is not found. The rows belong to the list's container, so a returned row
 * must be looked up again after the list is redrawn.
 */
#include "SocialFixture.h"

#include "List/CCBListContainer.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kPromptFrames = 150;
constexpr int kSlideFrames = 40;

/// The list page shown: a container's tab when a container is shown.
CCBPage_ScrollList* shownList() {
    if (auto* page = dynamic_cast<CCBPage_ScrollList*>(View::currentPage())) return page;
    return dynamic_cast<CCBPage_ScrollList*>(View::getSubPage());
}
}  // namespace

void SocialFixture::SetUp() {
    JourneyFixture::SetUp();
    ASSERT_TRUE(login());
}

bool SocialFixture::listRendered() {
    const bool built = player.waitUntil(
        [] {
            CCBPage_ScrollList* page = shownList();
            CCBListContainer* container = page ? page->getListContainer() : nullptr;
            // A list without rows never meets this condition. Where an empty page is expected,
            // waitIdle() is the wait to use.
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

void SocialFixture::clearPrompt() { player.step(kPromptFrames); }

bool SocialFixture::waitIdle() {
    const bool idle = player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the replies");
    player.step(2);
    return idle;
}

bool SocialFixture::tapAndWait(engine::Node* node, const std::string& module, const std::string& action) {
    // The count is taken before the tap, so earlier requests of the same kind cannot end the wait.
    // A refusal counts as a reply too.
    const int before = sent(module, action);
    if (!player.tap(node)) return false;
    if (!player.waitUntil([&] { return sent(module, action) > before; }, kReplyWait, module + "/" + action))
        return false;
    return waitIdle();
}
