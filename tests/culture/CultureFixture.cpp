#include "CultureFixture.h"

#include "Data/PNBagData.h"
#include "engine/Label.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Steps run after login, so that the first prompts are over before a test looks at the screen.
constexpr int kFirstPrompts = 150;
// The code that refuseNext sends. Tests look up the expected prompt text with the same code.
constexpr int kRefused = 1018;

// The scene outlives the test, and the engine lets go of endless actions only when their node
// stops them: stop them all, so that what remains at exit is no leak.
void stopActions(engine::Node* node) {
    node->stopAllActions();
    for (engine::Node* child : node->getChildren()) stopActions(child);
}

}  // namespace

void CultureFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    // The notice and the sign-in box a veteran is shown at login would stand over the pages these
    // journeys play on.
    ASSERT_TRUE(standIn.editAccount(kAccount, Json::Value(Json::objectValue)).isObject());
    Json::Value patch;
    patch["activityNotice"] = Json::Value(Json::arrayValue);
    patch["loginSignOpen"] = false;
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

void CultureFixture::TearDown() {
    if (engine::Scene* scene = View::scene()) stopActions(scene);
}

// Reads the account with an empty patch, lets the edit change the copy, and sends back all its
// top-level members. Lists such as heroes therefore travel whole. A key removed by the edit is
// merely absent from the patch. A failed ASSERT here leaves only this helper, not the calling
// test.
void CultureFixture::shapeAccount(const std::function<void(Json::Value&)>& edit) {
    Json::Value doc = standIn.editAccount(kAccount, Json::Value(Json::objectValue));
    ASSERT_TRUE(doc.isObject());
    edit(doc);
    Json::Value patch(Json::objectValue);
    for (const auto& key : doc.getMemberNames()) patch[key] = doc[key];
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

bool CultureFixture::login() {
    if (!player.loginAs(kAccount)) return false;
    player.step(kFirstPrompts);
    return true;
}

PageBase* CultureFixture::open(int id) {
    PageBase* page = PNCCBLoader::loadPage(id);
    if (!page) return nullptr;
    // Held weakly because the page may be destroyed while the steps run. The caller then gets null
    // instead of a dangling pointer.
    engine::WeakPtr<PageBase> shown(page);
    View::toPage(page);
    player.step(kOpening);
    return shown.get();
}

// The count is a running total since the log began, so a second request of the same kind is
// awaited with 2. Being sent is not enough: the client must also be idle, or the reply might not
// have been handled yet.
bool CultureFixture::answered(const std::string& module, const std::string& action, int count) {
    return player.waitUntil([&] { return sent(module, action) >= count && !Server::isBusy(); }, kReplyWait,
                            module + "/" + action);
}

int CultureFixture::sent(const std::string& module, const std::string& action) const {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) ++n;
    return n;
}

// Gives a null value when the account has no such hero, which is how a test sees that a hero is
// gone.
Json::Value CultureFixture::storedHero(const Json::Value& account, int hId) {
    for (const auto& hero : account["heroes"])
        if (hero["hId"].asInt() == hId) return hero;
    return Json::Value();
}

int CultureFixture::storedCount(const Json::Value& account, int confId) {
    for (const auto& entry : account["stuff"])
        if (entry["confId"].asInt() == confId) return entry["number"].asInt();
    return 0;
}

int CultureFixture::bagCount(int confId) {
    PNBagInfo* info = PNBagData::getInstance()->getBagInfoByID(confId);
    return info ? info->number : 0;
}

// Looks only at direct children of the scene and skips hidden prompts. An empty string means that
// no prompt is showing.
std::string CultureFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

int CultureFixture::topPopup() {
    auto* popup = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
    return popup ? popup->getPageTag() : 0;
}

void CultureFixture::refuseNext(const std::string& module, const std::string& action) {
    ASSERT_TRUE(standIn.replace(module, action, R"({"code":)" + std::to_string(kRefused) + R"(,"ts":1})"));
}

// Closing one movie can bring up the next, so the current one is asked for anew each round. The
// limit keeps a movie that will not close from looping forever.
void CultureFixture::closeMovies() {
    constexpr int kMostShows = 4;
    for (int i = 0; i < kMostShows; ++i) {
        ReceiveMovie* movie = ReceiveMovie::currentInstance();
        if (!movie || !movie->getParent()) return;
        movie->btnSelector(nullptr);
        player.step(2);
    }
}
