#include "PetFixture.h"

#include "engine/Label.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr int kFirstPrompts = 150;
constexpr int kOpening = 40;
constexpr int kHomePage = 100;

// Endless actions are let go only when their node stops them: stop them all, so that what
// remains at exit is no leak.
void stopActions(engine::Node* node) {
    node->stopAllActions();
    for (engine::Node* child : node->getChildren()) stopActions(child);
}

}  // namespace

void PetFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    Json::Value patch;
    patch["activityNotice"] = Json::Value(Json::arrayValue);
    patch["loginSignOpen"] = false;
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

void PetFixture::TearDown() {
    if (engine::Scene* scene = View::scene()) stopActions(scene);
}

Json::Value PetFixture::pet(int confId, int level, int star, int exp, int form, int isFight) {
    Json::Value p;
    p["confId"] = confId;
    p["name"] = confId == PNPetInfo::kBoy ? "灵童" : "灵儿";
    p["level"] = level;
    p["star"] = star;
    p["exp"] = exp;
    p["status"] = form;
    p["isFight"] = isFight;
    return p;
}

void PetFixture::shapePets(const Json::Value& pets) {
    Json::Value patch;
    patch["pets"] = pets;
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

bool PetFixture::openPetPage() {
    if (!player.loginAs(kAccount)) return false;
    player.step(kFirstPrompts);
    // The way a player comes: the pet button of the home page.
    if (!player.waitForPage(kHomePage)) return false;
    PageBase* home = View::currentPage();
    if (!home || !player.tap(home->getChildByTag(CCBPageHomePet::kPageId))) return false;
    if (!player.waitForPage(CCBPageHomePet::kPageId)) return false;
    player.step(kOpening);
    page = dynamic_cast<CCBPageHomePet*>(View::currentPage());
    return page && answered("Pet", "getDetail", 1);
}

bool PetFixture::answered(const std::string& module, const std::string& action, int count) {
    const bool done = player.waitUntil([&] { return sent(module, action) >= count && !Server::isBusy(); }, kReplyWait,
                                       module + "/" + action);
    player.step(2);
    return done;
}

int PetFixture::sent(const std::string& module, const std::string& action) const {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) ++n;
    return n;
}

Json::Value PetFixture::lastSent(const std::string& module, const std::string& action) const {
    Json::Value last;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) last = r;
    return last;
}

Json::Value PetFixture::storedPet(int confId) const {
    const Json::Value stored = account();
    for (const auto& p : stored["pets"])
        if (p["confId"].asInt() == confId) return p;
    return {};
}

std::string PetFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

int PetFixture::topPopup() {
    auto* popup = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
    return popup ? popup->getPageTag() : 0;
}

int PetFixture::shownStars(const engine::Node* page, int first) {
    int n = 0;
    for (int tag = first; tag < first + 10; ++tag) {
        const engine::Node* mark = page->getChildByTag(tag);
        if (mark && mark->isVisible()) ++n;
    }
    return n;
}
