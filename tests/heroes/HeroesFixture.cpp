#include "HeroesFixture.h"

#include "Data/PNAllHeroData.h"
#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"
#include "frame/CCBPage_ScrollList.h"

void HeroesFixture::SetUp() {
    JourneyFixture::SetUp();
    ASSERT_TRUE(login());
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
        // A renderer whose item is not built yet is passed over, so null can also mean "not yet".
        if (row && row->getHeroId() == hId && row->getItem()) return row->getItem();
    }
    return nullptr;
}

void HeroesFixture::expectHeroesAgree() {
    const Json::Value heroes = account()["heroes"];
    PNAllHeroData* store = PNAllHeroData::getInstance();
    // Equal counts, together with the lookup of each stored id below, rule out extra heroes on
    // either side.
    EXPECT_EQ(static_cast<std::size_t>(heroes.size()), store->battleHeroes().size() + store->reserveHeroes().size());
    for (const auto& stored : heroes) {
        const PNHeroDescInfo* hero = store->getHeroInfobyID(stored["hId"].asInt());
        ASSERT_NE(hero, nullptr) << stored["hId"].asInt();
        EXPECT_EQ(hero->position > 0, stored["position"].asInt() > 0) << hero->hId;
        EXPECT_EQ(hero->lock, stored["lock"].asInt() != 0) << hero->hId;
    }
}
