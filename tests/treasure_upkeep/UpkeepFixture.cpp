#include "UpkeepFixture.h"

#include <algorithm>

#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNTreasureGroupData.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "List/PNScrollView.h"
#include "Pages/Cards/TreasureItemRenderer.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/PromptView.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

void UpkeepFixture::SetUp() {
    ASSERT_TRUE(standIn.running());
    ASSERT_TRUE(player.loginAs(kAccount));
    player.step(150);  // the first prompts go
}

bool UpkeepFixture::listBuilt(CCBPage_ScrollList* list) {
    return player.waitUntil(
        [list] { return list && list->getListContainer() && !list->getListContainer()->isRendering(); },
        game_test::Player::kDefaultWait, "the list's last row");
}

bool UpkeepFixture::waitForReply() {
    player.step(2);
    return player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the reply");
}

bool UpkeepFixture::settle(int pageId) {
    if (!player.waitForPage(pageId)) return false;
    if (!waitForReply()) return false;
    if (auto* list = dynamic_cast<CCBPage_ScrollList*>(View::currentPage())) {
        if (!listBuilt(list)) return false;
    }
    player.step(kOpening);
    return true;
}

bool UpkeepFixture::show(int pageId) {
    View::toPage(pageId);
    return settle(pageId);
}

CCBListItem* UpkeepFixture::treasureRow(CCBPage_ScrollList* list, int eId) {
    return rowWhere(list, [eId](ScrollListItemRenderer* renderer) {
        auto* treasure = dynamic_cast<TreasureItemRenderer*>(renderer);
        return treasure && treasure->getTreasureId() == eId;
    });
}

CCBListItem* UpkeepFixture::rowWhere(CCBPage_ScrollList* list,
                                     const std::function<bool(ScrollListItemRenderer*)>& pick) {
    if (!list) return nullptr;
    CCBListItem* row = nullptr;
    for (const auto& renderer : list->getRenderers()) {
        if (!row && pick(renderer.get())) row = renderer->getItem();
    }
    PNScrollView* view = list->getScrollView();
    if (!row || !view) return row;
    const float viewMiddle = view->convertToWorldSpace({0, view->getViewSize().height / 2}).y;
    const float rowMiddle = row->convertToWorldSpace({0, row->getContentSize().height / 2}).y;
    engine::Vec2 offset = view->getContentOffset();
    offset.y = std::clamp(offset.y + viewMiddle - rowMiddle, view->minContainerOffset().y, 0.0f);
    view->setContentOffset(offset);
    player.step(2);
    return row;
}

bool UpkeepFixture::closeMovie() {
    if (!player.waitUntil([] { return ReceiveMovie::currentInstance() != nullptr; }, kReplyWait, "the show"))
        return false;
    player.step(60);
    if (!player.tap(ReceiveMovie::currentInstance()->getBtn())) return false;
    player.step(2);
    return true;
}

void UpkeepFixture::expectBagAgrees(int confId) {
    int stored = 0;
    const Json::Value doc = account();
    for (const auto& entry : doc["stuff"])
        if (entry["confId"].asInt() == confId) stored = entry["number"].asInt();
    const PNBagInfo* mine = PNBagData::getInstance()->getBagInfoByID(confId);
    EXPECT_EQ(mine ? mine->number : 0, stored) << confId;
}

int UpkeepFixture::sent(const std::string& mod, const std::string& action) {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == mod && r["do"].asString() == action) ++n;
    return n;
}

void UpkeepFixture::expectStoresAgree() {
    const Json::Value stored = account();
    PNTreasureGroupData* treasures = PNTreasureGroupData::getInstance();
    EXPECT_EQ(static_cast<std::size_t>(stored["treasures"].size()), treasures->getTreasureList().size());
    for (const auto& piece : stored["treasures"]) {
        const PNTreasureGroupInfo* mine = treasures->getTreasureById(piece["eId"].asInt());
        ASSERT_NE(mine, nullptr) << piece["eId"].asInt();
        EXPECT_EQ(mine->confId, piece["confId"].asInt()) << mine->eId;
        EXPECT_EQ(mine->hId, piece["hId"].asInt()) << mine->eId;
    }
    for (const auto& hero : stored["heroes"]) {
        const PNHeroDescInfo* mine = PNAllHeroData::getInstance()->getHeroInfobyID(hero["hId"].asInt());
        ASSERT_NE(mine, nullptr) << hero["hId"].asInt();
        std::vector<int> lattices;
        for (const auto& e : hero["treasureGroup"]) lattices.push_back(e.asInt());
        EXPECT_EQ(mine->treasureGroup, lattices) << mine->hId;
    }
}

std::string UpkeepFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}
