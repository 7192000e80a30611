// A reply code that names a shortage opens the real message box over the page, and its button
// takes the player to the page that fixes it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "FixtureScreens.h"
#include "PackageOverlay.h"
#include "Player.h"
#include "Popup/CCBPagePopupTip.h"
#include "frame/PageTable.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

using game_test::PackageOverlay;
using game_test::Player;

namespace {

/// A page the box's buttons lead to; the loader tags it with its identifier.
class Destination : public PageBase {
public:
    Destination() : PageBase(0) {}
    static Destination* create() { return engine::make<Destination>(); }
    bool init() override { return PageBase::init(); }
};

constexpr int kOpening = 40;
/// The copper shortage leads to the fortune hall, open from this level.
constexpr int kFortuneHallLevel = 8;

class Shortages : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::install(package);
        for (int id : {110, 218, 222, 540}) {
            package.write(PageRow::fileOf(id) + ".json", R"({ "class": ")" + PageRow::rootClassOf(id) + R"(" })");
            PageTable::addRow(PageRow{id, PageRow::fileOf(id), PageRow::rootClassOf(id),
                                      [] { return PNNodeLoader<Destination>::loader(); }});
        }
        ASSERT_TRUE(player.start());
        View::toPage(fixture::kButtonsPage);
        ASSERT_TRUE(player.waitForPage(fixture::kButtonsPage));
    }
    /// The box the code opened, once its opening has run.
    CCBPagePopupTip* boxFor(int code) {
        View::error(code);
        player.step(kOpening);
        return dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
    }
    static Player::Options over(const PackageOverlay& p) {
        Player::Options o;
        o.packageDir = p.dir();
        return o;
    }

    PackageOverlay package;
    Player player{over(package)};
};

}  // namespace

TEST_F(Shortages, EachCodeOpensTheBoxWhoseButtonLeadsToThePageThatHelps) {
    PNUserData::getInstance()->setFirstPay(true);  // the player has paid before: the plain form
    PNUserData::getInstance()->setLv(kFortuneHallLevel);
    struct Case {
        int code;
        const char* title;
        const char* caption;
        int page;
    };
    for (const Case& c : {Case{1003, "铜钱不足", "聚宝盆", 110}, Case{1004, "元宝不足", "去充值", 540},
                          Case{1029, "神将已满", "整理神将", 218}, Case{1030, "装备已满", "整理装备", 222}}) {
        SCOPED_TRACE(c.code);
        View::toPage(fixture::kButtonsPage);
        CCBPagePopupTip* box = boxFor(c.code);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getTitleLabel()->getString(), c.title);
        ASSERT_NE(box->getBtn(), nullptr);
        EXPECT_EQ(box->getBtn()->getLabel()->getString(), c.caption);
        // The page lies under the box: its buttons are out of reach.
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(player.tap("goBtn")), "");
        ASSERT_TRUE(player.tap(box->getBtn()));
        EXPECT_TRUE(player.waitForPage(c.page));
        EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    }
}

TEST_F(Shortages, APageAboveThePlayersLevelIsRefusedWithAPrompt) {
    PNUserData::getInstance()->setLv(kFortuneHallLevel - 1);
    CCBPagePopupTip* box = boxFor(1003);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(player.tap(box->getBtn()));
    player.step(kOpening);
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    EXPECT_EQ(View::currentPageTag(), fixture::kButtonsPage);
}

TEST_F(Shortages, NoGoldBeforeTheFirstPaymentShowsTheBuyFormLeadingToTopUp) {
    PNUserData::getInstance()->setFirstPay(false);
    PNUserData::getInstance()->setLv(1);
    CCBPagePopupTip* box = boxFor(1004);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getTitleLabel()->isVisible());
    EXPECT_TRUE(box->getGoldTip()->isVisible());
    EXPECT_EQ(box->getPopupTitleLabel()->getString(), "元宝不足");
    ASSERT_TRUE(player.tap("buyBtn"));
    EXPECT_TRUE(player.waitForPage(540));
}

TEST_F(Shortages, AnyOtherCodeIsAPromptAndNoBox) {
    View::error(1997);
    player.step();
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    EXPECT_EQ(View::currentPageTag(), fixture::kButtonsPage);
}
