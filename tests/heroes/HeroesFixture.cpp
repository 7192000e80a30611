#include "HeroesFixture.h"

#include <algorithm>

#include "Data/PNAllHeroData.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"
#include "List/PNScrollView.h"
#include "LogGuard.h"
#include "engine/Label.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/PromptView.h"
#include "frame/View.h"
#include "net/Server.h"

void HeroesFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    ASSERT_TRUE(player.loginAs(kAccount));
    player.step(150);  // the first prompts go
}

bool HeroesFixture::listBuilt(CCBPage_ScrollList* list) {
    return player.waitUntil(
        [list] { return list && list->getListContainer() && !list->getListContainer()->isRendering(); },
        game_test::Player::kDefaultWait, "the list's last row");
}

void HeroesFixture::scrollTo(CCBPage_ScrollList* list, engine::Node* row) {
    PNScrollView* view = list ? list->getScrollView() : nullptr;
    if (!view || !row) return;
    const float viewMiddle = view->convertToWorldSpace({0, view->getViewSize().height / 2}).y;
    const float rowMiddle = row->convertToWorldSpace({0, row->getContentSize().height / 2}).y;
    engine::Vec2 offset = view->getContentOffset();
    offset.y = std::clamp(offset.y + viewMiddle - rowMiddle, view->minContainerOffset().y, 0.0f);
    view->setContentOffset(offset);
    player.step(2);
}

bool HeroesFixture::show(int pageId) {
    View::toPage(pageId);
    if (!player.waitForPage(pageId)) return false;
    if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the page's first reply")) return false;
    if (auto* list = dynamic_cast<CCBPage_ScrollList*>(View::currentPage())) {
        if (!listBuilt(list)) return false;
    }
    player.step(kOpening);
    return true;
}

CCBListItem* HeroesFixture::rowOf(CCBPage_ScrollList* list, int hId) {
    if (!list) return nullptr;
    // Once every row is built at once, the list's rows are its own; before, the renderers'.
    if (!list->getRendererMode()) {
        for (const auto& item : list->getItems()) {
            if (heroRowId(item.get()) == hId) return item.get();
        }
        return nullptr;
    }
    for (const auto& renderer : list->getRenderers()) {
        auto* row = dynamic_cast<HeroRowRenderer*>(renderer.get());
        if (row && row->getHeroId() == hId && row->getItem()) return row->getItem();
    }
    return nullptr;
}

bool HeroesFixture::waitForReply(const std::string&, const std::string&) {
    player.step(2);
    return player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the reply");
}

int HeroesFixture::sent(const std::string& mod, const std::string& action) {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == mod && r["do"].asString() == action) ++n;
    return n;
}

Json::Value HeroesFixture::storedHero(int hId) {
    const Json::Value stored = account();
    for (const auto& hero : stored["heroes"])
        if (hero["hId"].asInt() == hId) return hero;
    return Json::Value();
}

void HeroesFixture::expectHeroesAgree() {
    const Json::Value heroes = account()["heroes"];
    PNAllHeroData* store = PNAllHeroData::getInstance();
    EXPECT_EQ(static_cast<std::size_t>(heroes.size()), store->battleHeroes().size() + store->reserveHeroes().size());
    for (const auto& stored : heroes) {
        const PNHeroDescInfo* hero = store->getHeroInfobyID(stored["hId"].asInt());
        ASSERT_NE(hero, nullptr) << stored["hId"].asInt();
        EXPECT_EQ(hero->position > 0, stored["position"].asInt() > 0) << hero->hId;
        EXPECT_EQ(hero->lock, stored["lock"].asInt() != 0) << hero->hId;
    }
}

std::string HeroesFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}
