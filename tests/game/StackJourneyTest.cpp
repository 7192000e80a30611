// The page stack as a logged-in player walks it: from the town screen into an area and one page
// deeper by taps, and back again, in the order the pages hear of it; and a message box over the
// town screen that covers its buttons and alone hears the back key.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/PNUserData.h"
#include "FixtureScreens.h"
#include "LogGuard.h"
#include "PackageOverlay.h"
#include "Pages/Home/CCBPageHome.h"
#include "Player.h"
#include "Popup/CCBPagePopupTip.h"
#include "StandIn.h"
#include "engine/NotificationCenter.h"
#include "frame/PageTable.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

using game_test::PackageOverlay;
using game_test::Player;
using game_test::StandIn;
using testing_support::LogGuard;

namespace {

constexpr int kHome = CCBPageHome::kPageId;
constexpr int kArea = CCBPageHome::kSocialBtn;
constexpr int kDeeper = 162;
constexpr int kOpening = 40;

/// What the pages of the walk heard, in order: their lifecycle calls and the page events.
std::vector<std::string>& heard() {
    static std::vector<std::string> lines;
    return lines;
}

/// A page of the walk: its go button leads one page deeper, its back button goes back.
class TrailPage : public PageBase {
public:
    TrailPage() : PageBase(0) {}
    static TrailPage* create() { return engine::make<TrailPage>(); }
    bool init() override {
        PageBase::init();
        fixture::addButton(this, "goBtn", {240, 500})->setSelector(this, &TrailPage::goSelector);
        fixture::addButton(this, "backBtn", {240, 300})->setSelector(this, &TrailPage::backSelector);
        return true;
    }
    void prepare(const PageData& data) override {
        PageBase::prepare(data);
        note("prepare");
    }
    void refresh(const PageData& data) override {
        PageBase::refresh(data);
        note("refresh");
    }
    void activate() override { note("activate"); }
    void reactivate() override { note("reactivate"); }
    void goSelector(engine::Node*) { View::toPage(kDeeper); }
    void backSelector(engine::Node*) { View::back(); }

private:
    void note(const char* what) { heard().push_back(std::string(what) + " " + std::to_string(getTag())); }
};

/// Writes each page event of the walk into `heard`.
class EventEar : public engine::Ref {
public:
    void listen() {
        for (int id : {kHome, kArea, kDeeper})
            for (const char* kind : {"pageIn", "pageOut"}) {
                const std::string name = kind + std::to_string(id);
                engine::NotificationCenter::get().addObserver(
                    engine::Callback<engine::Ref*>(this, [name](engine::Ref*) { heard().push_back(name); }), name);
            }
    }
};

class StackJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        for (int id : {kArea, kDeeper}) {
            package.write(PageRow::fileOf(id) + ".json", R"({ "class": ")" + PageRow::rootClassOf(id) + R"(" })");
            PageTable::addRow(PageRow{id, PageRow::fileOf(id), PageRow::rootClassOf(id),
                                      [] { return PNNodeLoader<TrailPage>::loader(); }});
        }
        ASSERT_TRUE(player.loginAs("veteran"));
        player.step(150);  // the first prompts go
        ASSERT_FALSE(PopupManager::getInstance()->getHasPopup());
        ear->listen();
        heard().clear();
    }
    void TearDown() override { engine::NotificationCenter::get().removeAllObservers(ear.get()); }
    static engine::Node* homeButton(int tag) {
        return View::currentPage() ? View::currentPage()->getChildByTag(tag) : nullptr;
    }
    /// The stack, bottom first, by identifier.
    static std::vector<int> stack() {
        std::vector<int> ids;
        ids.reserve(static_cast<std::size_t>(View::stackSize()));
        for (int i = 0; i < View::stackSize(); ++i) ids.push_back(View::stackPage(i)->getTag());
        return ids;
    }
    Player::Options options() {
        Player::Options o;
        o.packageDir = package.dir();
        o.settingsFile = standIn.settingsFile();
        o.dataDir = standIn.gameDataDir();
        return o;
    }

    StandIn standIn;
    PackageOverlay package;
    Player player{options()};
    engine::RefPtr<EventEar> ear = engine::makeWith<EventEar>();
};

}  // namespace

TEST_F(StackJourney, IntoAnAreaOnePageDeeperAndBackByTaps) {
    EXPECT_EQ(stack(), std::vector<int>{kHome});
    PageBase* home = View::currentPage();

    ASSERT_TRUE(player.tap(homeButton(kArea)));
    ASSERT_TRUE(player.waitForPage(kArea));
    PageBase* area = View::currentPage();
    ASSERT_TRUE(player.tap("goBtn"));
    ASSERT_TRUE(player.waitForPage(kDeeper));
    EXPECT_EQ(stack(), (std::vector<int>{kHome, kArea, kDeeper}));
    ASSERT_TRUE(player.tap("goBtn"));  // the page shown is asked for again
    EXPECT_EQ(stack(), (std::vector<int>{kHome, kArea, kDeeper}));

    ASSERT_TRUE(player.tap("backBtn"));
    EXPECT_EQ(View::currentPage(), area) << "the very page that was left";
    ASSERT_TRUE(player.tap("backBtn"));
    EXPECT_EQ(View::currentPage(), home);
    EXPECT_EQ(stack(), std::vector<int>{kHome});

    EXPECT_EQ(heard(), (std::vector<std::string>{
                           "prepare 160", "pageOut100", "pageIn160", "activate 160",  // into the area
                           "prepare 162", "pageOut160", "pageIn162", "activate 162",  // one page deeper
                           "refresh 162",                                             // asked again: no events
                           "pageOut162", "pageIn160", "reactivate 160",               // back
                           "pageOut160", "pageIn100",                                 // back to town
                       }));

    heard().clear();
    EXPECT_EQ(View::back(), nullptr) << "nothing below the town screen";
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(View::currentPage(), home);
}

TEST_F(StackJourney, AMessageBoxCoversTheTownAndAloneHearsTheBackKey) {
    PNUserData::getInstance()->setPetOpen(false);
    ASSERT_TRUE(player.tap(homeButton(CCBPageHome::kPetBtn)));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(Player::topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPageTag(), CCBPagePopupTip::kPageId);

    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(player.tap(homeButton(kArea))), "the touch went to");
    EXPECT_EQ(View::currentPageTag(), kHome);

    player.back();
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup()) << "the key closed the box";
    EXPECT_EQ(View::currentPageTag(), kHome) << "and did nothing else";
    EXPECT_TRUE(heard().empty());

    ASSERT_TRUE(player.tap(homeButton(kArea))) << "uncovered, the town's buttons answer again";
    EXPECT_TRUE(player.waitForPage(kArea));
}
