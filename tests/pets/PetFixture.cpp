#include "PetFixture.h"

#include "frame/View.h"

namespace {

constexpr int kHomePage = 100;

}  // namespace

// The chosen form travels under the key "status". Any id other than kBoy gets the girl's name.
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
    // A failed ASSERT leaves only this helper, not the calling test, which goes on but is marked
    // as failed.
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

bool PetFixture::openPetPage() {
    if (!login()) return false;
    // The way a player comes: the pet button of the home page.
    if (!player.waitForPage(kHomePage)) return false;
    PageBase* home = View::currentPage();
    if (!home || !player.tap(home->getChildByTag(CCBPageHomePet::kPageId))) return false;
    if (!player.waitForPage(CCBPageHomePet::kPageId)) return false;
    player.step(kOpening);
    page = dynamic_cast<CCBPageHomePet*>(View::currentPage());
    // Succeeds only when the page has the expected type and its first getDetail has been answered,
    // so tests can read the pet list straight away.
    return page && answered("Pet", "getDetail", 1);
}

// Hides the base class version in order to add the two frames, which run even when the wait has
// failed.
bool PetFixture::answered(const std::string& module, const std::string& action, int count) {
    const bool done = JourneyFixture::answered(module, action, count);
    player.step(2);
    return done;
}

Json::Value PetFixture::storedPet(int confId) const {
    const Json::Value stored = account();
    for (const auto& p : stored["pets"])
        if (p["confId"].asInt() == confId) return p;
    // An unknown id gives a null value, whose fields read as 0, so a comparison with a real level
    // or form fails rather than crashes.
    return {};
}

int PetFixture::shownStars(const engine::Node* page, int first) {
    int n = 0;
    for (int tag = first; tag < first + 10; ++tag) {
        // A tag without a child counts as a star that is not shown.
        const engine::Node* mark = page->getChildByTag(tag);
        if (mark && mark->isVisible()) ++n;
    }
    return n;
}
