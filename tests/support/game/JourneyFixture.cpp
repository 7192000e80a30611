#include "JourneyFixture.h"

#include <algorithm>

#include "Data/PNBagData.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "List/PNScrollView.h"
#include "Units/CCBUnitButton.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageBase.h"
#include "frame/PopupManager.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace game_test {

namespace {}  // namespace

void JourneyFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    hideLoginBoxes();
}

void JourneyFixture::TearDown() { game_test::Player::stopActions(); }

void JourneyFixture::hideLoginBoxes() {
    Json::Value patch;
    patch["activityNotice"] = Json::Value(Json::arrayValue);
    patch["loginSignOpen"] = false;
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

// An edit with an empty patch changes nothing and serves here as the read. The whole edited
// document then goes back as the patch, so `edit` may change nested values without building a
// patch of its own.
void JourneyFixture::shapeAccount(const std::function<void(Json::Value&)>& edit) {
    Json::Value doc = standIn.editAccount(kAccount, Json::Value(Json::objectValue));
    ASSERT_TRUE(doc.isObject());
    edit(doc);
    Json::Value patch(Json::objectValue);
    for (const auto& key : doc.getMemberNames()) patch[key] = doc[key];
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

bool JourneyFixture::login() {
    if (!player.loginAs(kAccount)) return false;
    player.step(kFirstPrompts);
    return true;
}

PageBase* JourneyFixture::open(int id) {
    PageBase* page = PNCCBLoader::loadPage(id);
    if (!page) return nullptr;
    // The page may be destroyed while its opening frames run; the weak pointer then yields null
    // instead of a dangling page.
    engine::WeakPtr<PageBase> shown(page);
    View::toPage(page);
    player.step(kOpening);
    return shown.get();
}

bool JourneyFixture::show(int pageId) {
    View::toPage(pageId);
    return settle(pageId);
}

bool JourneyFixture::settle(int pageId) {
    if (!player.waitForPage(pageId)) return false;
    if (!waitForReply()) return false;
    // Only list pages build rows over several frames; other pages are ready once their replies are
    // in.
    if (auto* list = dynamic_cast<CCBPage_ScrollList*>(View::currentPage())) {
        if (!listBuilt(list)) return false;
    }
    player.step(kOpening);
    return true;
}

bool JourneyFixture::listBuilt(CCBPage_ScrollList* list) {
    return player.waitUntil(
        [list] { return list && list->getListContainer() && !list->getListContainer()->isRendering(); },
        Player::kDefaultWait, "the list's last row");
}

void JourneyFixture::scrollTo(CCBPage_ScrollList* list, engine::Node* row) {
    PNScrollView* view = list ? list->getScrollView() : nullptr;
    if (!view || !row) return;
    // Both middles are taken in world space because the row and the view have different parents
    // and their local coordinates cannot be compared.
    const float viewMiddle = view->convertToWorldSpace({0, view->getViewSize().height / 2}).y;
    const float rowMiddle = row->convertToWorldSpace({0, row->getContentSize().height / 2}).y;
    engine::Vec2 offset = view->getContentOffset();
    // With the view's middle at 400 and the row's at 250, an offset of -500 becomes -350, moving
    // the row up by 150. The clamp stops at the ends of the list, so a row near an end may stand
    // off the middle.
    offset.y = std::clamp(offset.y + viewMiddle - rowMiddle, view->minContainerOffset().y, 0.0f);
    view->setContentOffset(offset);
    player.step(2);
}

CCBListItem* JourneyFixture::rowWhere(CCBPage_ScrollList* list,
                                      const std::function<bool(ScrollListItemRenderer*)>& pick) {
    if (!list) return nullptr;
    CCBListItem* row = nullptr;
    // The first match wins: once a row is found, `pick` is not called again.
    for (const auto& renderer : list->getRenderers()) {
        if (!row && pick(renderer.get())) row = renderer->getItem();
    }
    scrollTo(list, row);
    return row;
}

bool JourneyFixture::settleReplies() {
    return player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the replies");
}

bool JourneyFixture::waitForReply() {
    // A request may go out only in the frame after the tap. Without these steps the link could
    // still look idle and the wait would end at once.
    player.step(2);
    return settleReplies();
}

bool JourneyFixture::answered(const std::string& module, const std::string& action, int count) {
    return player.waitUntil([&] { return sent(module, action) >= count && !Server::isBusy(); }, kReplyWait,
                            module + "/" + action);
}

Json::Value JourneyFixture::requestsOf(const std::string& module, const std::string& action) const {
    Json::Value out(Json::arrayValue);
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == module && r["do"].asString() == action) out.append(r);
    return out;
}

int JourneyFixture::sent(const std::string& module, const std::string& action) const {
    return static_cast<int>(requestsOf(module, action).size());
}

Json::Value JourneyFixture::lastSent(const std::string& module, const std::string& action) const {
    const Json::Value all = requestsOf(module, action);
    return all.empty() ? Json::Value() : all[all.size() - 1];
}

void JourneyFixture::refuseNext(const std::string& module, const std::string& action) {
    ASSERT_TRUE(standIn.replace(module, action, R"({"code":)" + std::to_string(kRefused) + R"(,"ts":1})"));
}

Json::Value JourneyFixture::account() const {
    constexpr int kTries = 5;
    // The tries follow one another without stepping the game. When all five fail, the test is
    // marked failed but goes on, and the caller gets a null value.
    for (int i = 0; i < kTries; ++i) {
        Json::Value doc = standIn.account(kAccount);
        if (doc.isObject()) return doc;
    }
    ADD_FAILURE() << "the account could not be read";
    return Json::Value();
}

Json::Value JourneyFixture::heroOf(const Json::Value& account, int hId) {
    for (const auto& hero : account["heroes"])
        if (hero["hId"].asInt() == hId) return hero;
    return Json::Value();
}

// The first entry with the id counts; an id that is not listed gives 0, the same as a stored
// number of 0.
int JourneyFixture::storedCount(const Json::Value& list, int confId) {
    for (const auto& entry : list)
        if (entry["confId"].asInt() == confId) return entry["number"].asInt();
    return 0;
}

int JourneyFixture::bagCount(int confId) {
    PNBagInfo* info = PNBagData::getInstance()->getBagInfoByID(confId);
    return info ? info->number : 0;
}

std::string JourneyFixture::promptText() { return Player::promptText(); }

PopupBase* JourneyFixture::popup() { return PopupManager::getInstance()->getCurrentPopupBase(); }

int JourneyFixture::topPopup() {
    // A popup that is not a `PageBase` has no page tag and gives 0 as well.
    auto* popup = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
    return popup ? popup->getPageTag() : 0;
}

void JourneyFixture::closeMovies() {
    // The bound keeps a show that never goes away from looping forever.
    constexpr int kMostShows = 4;
    for (int i = 0; i < kMostShows; ++i) {
        ReceiveMovie* movie = ReceiveMovie::currentInstance();
        if (!movie || !movie->getParent()) return;
        // The button comes once the show has come in.
        auto shown = [movie] {
            // A node can be visible itself and still be hidden by an ancestor, so the whole chain
            // up to the root is checked. With no button yet the loop does not run and the result
            // is false.
            const CCBUnitButton* button = movie->getBtn();
            for (const engine::Node* n = button; n; n = n->getParent())
                if (!n->isVisible()) return false;
            return button && button->getParent() != nullptr;
        };
        // A button that never comes, or a tap that fails, ends the closing, and the remaining
        // shows stay up.
        if (!player.waitUntil(shown, kReplyWait, "the reward show's button") || !player.tap(movie->getBtn())) return;
        player.step(2);
    }
}

}  // namespace game_test
