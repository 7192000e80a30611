// The rules behind the hero pages over the veteran's stores: which rows the hero bag lays out,
// when its countdown runs and that it gives back the sheet it takes, the hero row of a hero that
// has gone, the fates list reaching its last fate, and the cards and stars the item and skill
// popups choose.
#include <gtest/gtest.h>

#include <tuple>

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/VipPackModel.h"
#include "HeroesFixture.h"
#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"
#include "List/PNScrollView.h"
#include "LogGuard.h"
#include "Pages/Cards/CCBPageCardsHeroList.h"
#include "Pages/Home/CCBPageHome.h"
#include "Popup/CCBPagePopupPatchDetail.h"
#include "Popup/CCBPagePopupSkillDetail.h"
#include "Popup/CCBPagePopupYuan.h"
#include "Units/CCBUnitHead.h"
#include "engine/Texture.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

class HeroParts : public HeroesFixture {
protected:
    // Counts the renderers, not the items on screen. A renderer of another class casts to null and
    // adds nothing.
    static int rowsOfType(CCBPageCardsHeroList* list, int type) {
        int n = 0;
        for (const auto& renderer : list->getRenderers()) {
            auto* row = dynamic_cast<HeroListItemRenderer*>(renderer.get());
            n += row && row->getItemType() == type ? 1 : 0;
        }
        return n;
    }
};

}  // namespace

TEST_F(HeroParts, TheBagLaysOutHeroesFreeSlotsAndTheOpenSlotRowByItsFlagAndSize) {
    ASSERT_TRUE(show(CCBPageCardsHeroList::kPageId));
    auto* list = dynamic_cast<CCBPageCardsHeroList*>(View::currentPage());
    ASSERT_NE(list, nullptr);
    const int heroes = list->getCardCount();
    VipPackModel* vip = VipPackModel::getInstance();
    struct Case {
        bool showLock;
        int cap;
        int empty;
        int openSlot;
    };
    // Caps are set relative to the heroes owned. With 20 heroes, a cap of 17 gives no free slot
    // rather than -3, and a cap of 24 gives 4. The open-slot row depends on the flag alone,
    // whatever the cap.
    for (const Case& c : {Case{true, heroes - 3, 0, 1}, Case{true, heroes + 4, 4, 1}, Case{false, heroes - 3, 0, 0},
                          Case{false, heroes + 4, 4, 0}}) {
        // Flag and cap go into the model before the rebuild, which lays out its rows from them.
        vip->setIsShowLock(c.showLock);
        vip->setMaxBagCardNum(c.cap);
        list->rebuild(nullptr);
        EXPECT_FALSE(list->isTicking()) << "the countdown waits while the rows are built again";
        // The rows are built over several frames, so they are counted once the list reports that
        // it is done.
        ASSERT_TRUE(listBuilt(list));
        player.step(2);
        EXPECT_EQ(rowsOfType(list, HeroListItemRenderer::kHeroRow), heroes);
        EXPECT_EQ(rowsOfType(list, HeroListItemRenderer::kEmptySlot), c.empty) << c.cap;
        EXPECT_EQ(rowsOfType(list, HeroListItemRenderer::kOpenSlot), c.openSlot) << c.showLock;
        EXPECT_EQ(list->isTicking(), c.showLock) << "and starts again once the last row is built";
    }
}

TEST_F(HeroParts, NirvanaModeOffersItsButtonOnlyToHeroesThatCanStillGoThroughIt) {
    PNHeroDescInfo hero;
    // Each case is the hero's skill, its skill3 and the expected answer. Stage 2 passes while
    // skill3 is 0 and fails once it holds an id such as 3001; stage 3 fails even with skill3 at 0.
    for (const auto& [stage, third, allowed] :
         {std::tuple{1, 0, true}, {2, 0, true}, {2, 3001, false}, {3, 0, false}}) {
        hero.skill = stage;
        hero.skill3 = third;
        EXPECT_EQ(HeroListItemRenderer::nirvanaAllowed(hero), allowed) << stage << " " << third;
    }
}

TEST_F(HeroParts, TheBagGivesBackItsUnlockSheetWhenItGoes) {
    auto& sheets = engine::SpriteFrameCache::get();
    // The sheet must be absent at first, or its presence after opening would not show that the
    // page loaded it.
    ASSERT_FALSE(sheets.hasSheet(CCBPageCardsHeroList::kUnlockSheet));
    // The second opening shows that the sheet is loaded again after it was given back, and that no
    // hold on it is left over from the first.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(show(CCBPageCardsHeroList::kPageId));
        EXPECT_TRUE(sheets.hasSheet(CCBPageCardsHeroList::kUnlockSheet));
        ASSERT_TRUE(show(CCBPageHome::kPageId));  // the home page empties the stack: the bag goes
        EXPECT_FALSE(sheets.hasSheet(CCBPageCardsHeroList::kUnlockSheet)) << "after opening " << opening + 1;
    }
}

TEST_F(HeroParts, ARowWhoseHeroHasGoneShowsOnlyItsGround) {
    ASSERT_TRUE(show(CCBPageCardsHeroList::kPageId));
    // Announced before the renderer is made, so that the message is expected whether it comes on
    // creation or on rendering.
    LogGuard::expect("hero row: no hero 987654");
    engine::RefPtr<HeroRowRenderer> renderer(HeroRowRenderer::create(987654));
    CCBListItem* row = renderer->createAndRenderItem(0);
    // A missing hero still yields an item, so the list keeps a row in that place; the row has no
    // head or tick button, and its hero id reads 0.
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->getBG(), nullptr);
    EXPECT_EQ(row->getIcon(), nullptr);
    EXPECT_EQ(row->getSelectBtn(), nullptr);
    EXPECT_EQ(heroRowId(row), 0);
}

TEST_F(HeroParts, TheLastFateCanBeScrolledIntoTheWindow) {
    PNAllHeroData* store = PNAllHeroData::getInstance();
    PNHeroDescInfo* hero = nullptr;
    // The loop does not stop at a match, so the last team hero with at least two fates is used.
    for (const auto& candidate : store->getEmbattleHeros()) {
        const HeroConfig* config = HeroConfig::getByTag(candidate->confId);
        if (config && config->yuan.size() >= 2) hero = candidate.get();
    }
    ASSERT_NE(hero, nullptr) << "a team hero with two fates or more";
    auto* popup = dynamic_cast<CCBPagePopupYuan*>(PopupManager::getInstance()->open(CCBPagePopupYuan::kPageId));
    ASSERT_NE(popup, nullptr);
    popup->showHeroMsg(hero);
    // The fates are laid out by showHeroMsg, so the popup is given its opening time after that
    // call and before the labels are measured.
    player.step(kOpening);
    PNScrollView* view = popup->getScrollView();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(popup->getFateLabels().empty());
    engine::Label* last = popup->getFateLabels().back().get();
    ASSERT_NE(last, nullptr);
    view->setContentOffset(view->maxContainerOffset());  // scrolled to the end
    player.step(2);
    // Window and label are both turned into world coordinates, because the label sits inside the
    // scrolled container and its own position says nothing about the window.
    const float windowBottom = view->convertToWorldSpace({0, 0}).y;
    const float windowTop = view->convertToWorldSpace({0, view->getViewSize().height}).y;
    const float labelTop = last->convertToWorldSpace({0, last->getContentSize().height}).y;
    const float labelBottom = last->convertToWorldSpace({0, 0}).y;
    // Both edges are checked: the label must not hang below the window nor stick out above it.
    // Half a unit is left for rounding.
    EXPECT_GE(labelBottom, windowBottom - 0.5f);
    EXPECT_LE(labelTop, windowTop + 0.5f);
}

TEST_F(HeroParts, TheSpecialItemCardFollowsTheIdsRangeAndTheSkillCardItsStars) {
    auto* popup = dynamic_cast<CCBPagePopupPatchDetail*>(PopupManager::getInstance()->open(732));
    ASSERT_NE(popup, nullptr);
    struct Case {
        int id;
        const char* title;
    };
    LogGuard::expect("item/icon_8000.png");  // 8000 is no fragment: the plain picture of the id, which has none
    // The ids lie in different ranges, and near numbers can differ in card: 1409 and 1509 give the
    // soul card, 1819 the treasure card. 8000 and 8302 share the treasure card, though just 8000
    // lacks a picture.
    for (const Case& c : {Case{8302, "treasure"}, Case{8000, "treasure"}, Case{1409, "soul"}, Case{1509, "soul"},
                          Case{2801, "prop"}, Case{45331, "prop"}, Case{1819, "treasure"}}) {
        EXPECT_STREQ(popup->showCardOf(c.id), c.title) << c.id;
    }
    using Stars = std::vector<int>;
    // The numbers pick star places. Odd counts lie evenly round 3, so one star is {3} and three
    // are {2, 3, 4}; even counts lie round the pair 7 and 8, so four are {6, 7, 8, 9}. A stage of
    // 6 still gets five stars.
    EXPECT_EQ(CCBPagePopupSkillDetail::starsFor(1), (Stars{3}));
    EXPECT_EQ(CCBPagePopupSkillDetail::starsFor(2), (Stars{7, 8}));
    EXPECT_EQ(CCBPagePopupSkillDetail::starsFor(3), (Stars{2, 3, 4}));
    EXPECT_EQ(CCBPagePopupSkillDetail::starsFor(4), (Stars{6, 7, 8, 9}));
    EXPECT_EQ(CCBPagePopupSkillDetail::starsFor(6), (Stars{1, 2, 3, 4, 5}));
}
