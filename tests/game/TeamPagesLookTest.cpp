// The pages under a strip of their own, at each example window size: the team strip over the town,
// the hero, the equipment and the treasures, and the others area's tab bar over its settings, help
// and messages; and pages whose own title bar is their strip: the summoning, spirit and
// spirit-raising pages, the hero and equipment upgrades and the hero's nirvana, the soaring, the
// skill change, another player's team, the treasure removal, compound, upgrade and catalogue
// series, the activity board, a kind's draw page and the treasure catalogue; and tabs under their
// container's strip or tab bar: the refining page and the hero culture under the refining tabs, the
// devil king's lobby and the luck cat under the fortune hall's strip, the award lists under the award
// tabs. No band of bare background wider
// than a gap between two groups stands between the information bar and the strip, the strip and
// the page's own things, or those and the menu bar. (At the layout's own height the team strip's
// rim tucks under the bar and the page's top under the strip; a tall screen must not pull them
// apart.) And the pages without either bar, the devil king's fight and cooldown pages and the
// level wheel: no such band stands anywhere from the screen's top to its foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Activity/CCBPageHomeActivityDevil.h"
#include "Pages/Activity/CCBPageHomeActivityDevilEntry.h"
#include "Pages/Activity/CCBPageHomeActivityDevilFail.h"
#include "Pages/Activity/CCBPageHomeDevilAward.h"
#include "Pages/Activity/CCBPageHomeDevilRankAward.h"
#include "Pages/Cards/CBBPageCardsHeronefining.h"
#include "Pages/Cards/CBBPageCardsHeronefiningAndCulture.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Pages/Cards/CCBPageCardsHero.h"
#include "Pages/Cards/CCBPageCardsHeroChangeSkill.h"
#include "Pages/Cards/CCBPageCardsHeroCulture.h"
#include "Pages/Cards/CCBPageCardsHeroNirvana.h"
#include "Pages/Cards/CCBPageCardsHeroSoaring.h"
#include "Pages/Cards/CCBPageCardsItem.h"
#include "Pages/Cards/CCBPageCardsItemUpgrade.h"
#include "Pages/Cards/CCBPageCardsOtherTeamInfo.h"
#include "Pages/Cards/CCBPageCardsTreasure.h"
#include "Pages/Cards/CCBPageCardsTreasureCompound.h"
#include "Pages/Cards/CCBPageCardsTreasureRemove.h"
#include "Pages/Cards/CCBPageCardsTreasureUpgrade.h"
#include "Pages/Cards/CCBPageTreasureIllustrations.h"
#include "Pages/Cards/CCBPageTreasureIllustrationsDetail.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeActivity.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomeLuckCat.h"
#include "Pages/Home/CCBPageHomePet.h"
#include "Pages/Home/CCBPageHomePetInfo.h"
#include "Pages/Home/CCBPageHomePetLottery.h"
#include "Pages/Home/CCBPageHomePleaseGod.h"
#include "Pages/Luck/CCBPageHomeLuckTurntable.h"
#include "Pages/Market/CCBPageMarketCallCard.h"
#include "Pages/Others/CCBPageOthers.h"
#include "Pages/Others/CCBPageOthersHelp.h"
#include "Pages/Others/CCBPageOthersMsg.h"
#include "Pages/Others/CCBPageOthersSetting.h"
#include "Panels/CCBInfoPanel.h"
#include "Panels/CCBMenuPanel.h"
#include "Panels/CCBTeamPanel.h"
#include "Player.h"
#include "StandIn.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/View.h"

namespace {

struct WindowSize {
    int width;
    int height;
};

/// The widest band, in design units, that may stand between two groups.
constexpr float kLargestBand = 48;
constexpr int kSettle = 60;

/// A page, the tab of it shown (0: the page alone, under the team strip; kOwnTitle: the page
/// alone, its own title bar or tab bar standing for the strip; a tab of another container stands
/// under the container's strip or tab bar), and what opens it with the hero or thing it shows
/// (none: it opens by its number).
constexpr int kOwnTitle = -1;
struct Shown {
    int page;
    int tab;
    PageBase* (*open)() = nullptr;
};
// Shorter names for the rows below.
using SkillChange = CCBPageCardsHeroChangeSkill;
using TreasureRemove = CCBPageCardsTreasureRemove;
using TreasureCompound = CCBPageCardsTreasureCompound;
using TreasureUpgrade = CCBPageCardsTreasureUpgrade;
using TreasureSeries = CCBPageTreasureIllustrationsDetail;
using Refining = CBBPageCardsHeronefiningAndCulture;
constexpr Shown kPages[] = {{CCBPageHome::kPageId, 0},
                            {CCBPageCardsHero::kPageId, 0},
                            {CCBPageCardsItem::kPageId, 0},
                            {CCBPageCardsTreasure::kPageId, 0},
                            {CCBPageHomePleaseGod::kPageId, kOwnTitle},
                            {CCBPageHomePet::kPageId, kOwnTitle},
                            {CCBPageHomePetLottery::kPageId, kOwnTitle},
                            {CCBCardUpgradePage::kPageId, kOwnTitle, &CCBCardUpgradePage::gallerySample},
                            {CCBPageCardsHeroNirvana::kPageId, kOwnTitle, &CCBPageCardsHeroNirvana::gallerySample},
                            {CCBPageCardsItemUpgrade::kPageId, kOwnTitle, &CCBPageCardsItemUpgrade::gallerySample},
                            {CCBPageCardsHeroSoaring::kPageId, kOwnTitle, &CCBPageCardsHeroSoaring::gallerySample},
                            {SkillChange::kPageId, kOwnTitle, &SkillChange::gallerySample},
                            {TreasureRemove::kPageId, kOwnTitle, &TreasureRemove::gallerySample},
                            {TreasureCompound::kPageId, kOwnTitle, &TreasureCompound::gallerySample},
                            {TreasureUpgrade::kPageId, kOwnTitle, &TreasureUpgrade::gallerySample},
                            {TreasureSeries::kPageId, kOwnTitle, &TreasureSeries::gallerySample},
                            {Refining::kPageId, CBBPageCardsHeronefining::kPageId, &Refining::gallerySample},
                            {CCBPageCardsOtherTeamInfo::kPageId, kOwnTitle, &CCBPageCardsOtherTeamInfo::gallerySample},
                            {CCBPageHomePetInfo::kPageId, kOwnTitle, &CCBPageHomePetInfo::gallerySample},
                            {CCBPageOthers::kPageId, CCBPageOthersSetting::kPageId},
                            {CCBPageOthers::kPageId, CCBPageOthersHelp::kPageId},
                            {CCBPageOthers::kPageId, CCBPageOthersMsg::kPageId},
                            {CCBPageHomeActivity::kPageId, kOwnTitle},
                            {CCBPageMarketCallCard::kPageId, kOwnTitle},
                            {CCBPageHomeLuck::kPageId, CCBPageHomeActivityDevilEntry::kPageId,
                             [] { return View::toPage(CCBPageHomeActivityDevilEntry::kPageId); }},
                            {CCBPageTreasureIllustrations::kPageId, kOwnTitle},
                            {CBBPageCardsHeronefiningAndCulture::kPageId, CCBPageCardsHeroCulture::kPageId,
                             [] {
                                 HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
                                 if (!team.empty()) PNUserData::getInstance()->currentHero = team.front();
                                 return View::toPage(CCBPageCardsHeroCulture::kPageId);
                             }},
                            {CCBPageHomeDevilAward::kPageId, CCBPageHomeDevilRankAward::kPageId,
                             [] { return View::toPage(CCBPageHomeDevilRankAward::kPageId); }},
                            {CCBPageHomeDevilAward::kPageId, CCBPageHomeDevilBaseAward::kPageId,
                             [] { return View::toPage(CCBPageHomeDevilBaseAward::kPageId); }},
                            {CCBPageHomeLuck::kPageId, CCBPageHomeLuckCat::kPageId, [] {
                                 CCBPageHomeLuck::setInitSubPage(CCBPageHomeLuckCat::kPageId);
                                 return View::toPage(CCBPageHomeLuck::kPageId);
                             }}};

/// A page shown over the whole screen, without the information and menu bars, and what opens it
/// (none: it opens by its number).
struct Bare {
    int page;
    PageBase* (*open)() = nullptr;
};
constexpr Bare kBarePages[] = {{CCBPageHomeActivityDevil::kPageId},
                               {CCBPageHomeActivityDevilFail::kPageId},
                               {CCBPageHomeLuckTurntable::kPageId, &CCBPageHomeLuckTurntable::gallerySample}};

/// The lowest and highest point, in the scene, of what is shown under `node` with a size.
struct Span {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
};

void cover(engine::Node* node, Span& span, const engine::Node* except) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible() || child == except) continue;
        const engine::Size size = child->getContentSize();
        if (size.width > 0 && size.height > 0) {
            const engine::Rect box = child->getBoundingBox();
            const float a = node->convertToWorldSpace({box.minX(), box.minY()}).y;
            const float b = node->convertToWorldSpace({box.maxX(), box.maxY()}).y;
            span.bottom = std::min({span.bottom, a, b});
            span.top = std::max({span.top, a, b});
        }
        cover(child, span, except);
    }
}

/// What is shown under `node`, but for `except` and what it holds.
Span spanOf(engine::Node* node, const engine::Node* except = nullptr) {
    Span span;
    cover(node, span, except);
    return span;
}

/// Whether `node` draws anything itself, rather than only marking a place or holding others.
bool drawn(engine::Node* node) {
    return dynamic_cast<engine::Sprite*>(node) || dynamic_cast<engine::Scale9Sprite*>(node) ||
           dynamic_cast<engine::Label*>(node) || dynamic_cast<engine::LabelAtlas*>(node) ||
           dynamic_cast<engine::LayerColor*>(node) || dynamic_cast<engine::ProgressTimer*>(node);
}

/// Each thing drawn under `node`, but for a frame laid over the whole screen's height.
void pieces(engine::Node* node, float screenTop, std::vector<Span>& found) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const engine::Size size = child->getContentSize();
        if (size.width > 0 && size.height > 0 && drawn(child)) {
            const engine::Rect box = child->getBoundingBox();
            const float a = node->convertToWorldSpace({box.minX(), box.minY()}).y;
            const float b = node->convertToWorldSpace({box.maxX(), box.maxY()}).y;
            const Span span{std::min(a, b), std::max(a, b)};
            if (span.bottom > 1 || span.top < screenTop - 1) found.push_back(span);
        }
        pieces(child, screenTop, found);
    }
}

/// The widest band of the screen, from its foot to `screenTop`, that nothing under `page` covers,
/// and where it starts.
struct Band {
    float height = 0;
    float bottom = 0;
};
Band widestBand(engine::Node* page, float screenTop) {
    std::vector<Span> found;
    pieces(page, screenTop, found);
    std::sort(found.begin(), found.end(), [](const Span& a, const Span& b) { return a.bottom < b.bottom; });
    Band widest;
    float covered = 0;
    for (const Span& span : found) {
        if (span.bottom - covered > widest.height) widest = {span.bottom - covered, covered};
        covered = std::max(covered, span.top);
    }
    if (screenTop - covered > widest.height) widest = {screenTop - covered, covered};
    return widest;
}

/// The tab bar of a page of tabs.
CCBUnitTabBar* tabBarOf(PageBase* page) {
    if (auto* others = dynamic_cast<CCBPageOthers*>(page)) return others->getTabBar();
    if (auto* refining = dynamic_cast<Refining*>(page)) return refining->getTabBar();
    return nullptr;
}

class TeamPagesLook : public ::testing::TestWithParam<WindowSize> {
protected:
    void TearDown() override { game_test::Player::stopActions(); }
    game_test::StandIn standIn;
    game_test::Player player{standIn, GetParam().width, GetParam().height};
};

}  // namespace

TEST_P(TeamPagesLook, TheStripStandsUnderTheBarAndThePageFillsTheRoomBelowIt) {
    ASSERT_TRUE(player.loginAs("veteran"));
    player.step(kSettle);
    CCBInfoPanel* info = View::infoPanel();
    CCBMenuPanel* menu = View::menuPanel();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(menu, nullptr);
    engine::Node* bar = info->getChildByTag(CCBInfoPanel::kBackgroundTag);
    ASSERT_NE(bar, nullptr);
    const float barFoot = bar->convertToWorldSpace({0, 0}).y;
    const float menuTop = spanOf(menu).top;
    for (const Shown& shown : kPages) {
        SCOPED_TRACE(testing::Message() << "page " << shown.page << " tab " << shown.tab);
        ASSERT_NE(shown.open ? shown.open() : View::toPage(shown.page), nullptr);
        player.step(kSettle);
        ASSERT_EQ(View::currentPageTag(), shown.page);
        engine::Node* strip = View::teamPanel();
        engine::Node* page = View::currentPage();
        if (shown.tab == kOwnTitle) {
            strip = page->getChildByName("title");
            // A page of tabs without a title bar: its tab bar.
            if (!strip) strip = page->getChildByName("tabBar");
            ASSERT_NE(strip, nullptr);
        } else if (auto* host = dynamic_cast<CCBPage_SubNavi*>(page);
                   host && shown.tab != 0 && !dynamic_cast<CCBPageOthers*>(page)) {
            // A container opened on its tab: its strip or tab bar over the tab's page.
            ASSERT_EQ(host->getCurrentSubPageTag(), shown.tab);
            strip = page->getChildByName("naviBar");
            if (!strip) strip = page->getChildByName("tabBar");
            page = host->getCurrentSubPage();
            ASSERT_NE(strip, nullptr);
            ASSERT_NE(page, nullptr);
        } else if (shown.tab != 0) {
            auto* area = dynamic_cast<CCBPage_SubNavi*>(View::currentPage());
            ASSERT_NE(area, nullptr);
            CCBUnitTabBar* tabs = tabBarOf(View::currentPage());
            ASSERT_NE(tabs, nullptr);
            if (area->getCurrentSubPageTag() != shown.tab) {
                CCBUnitTabButton* tab = tabs->getTabByTag(shown.tab);
                ASSERT_NE(tab, nullptr);
                tabs->setSelectedTag(shown.tab);
                area->subNaviSelector(tab);
                player.step(kSettle);
            }
            ASSERT_EQ(area->getCurrentSubPageTag(), shown.tab);
            strip = tabs;
            page = area->getCurrentSubPage();
        }
        const Span top = spanOf(strip);
        const Span own = spanOf(page, strip);
        EXPECT_LE(barFoot - top.top, kLargestBand) << "a band between the information bar and the strip";
        EXPECT_LE(top.bottom - own.top, kLargestBand) << "a band between the strip and the page";
        EXPECT_LE(own.bottom - menuTop, kLargestBand) << "a band between the page and the menu bar";
    }
}

TEST_P(TeamPagesLook, APageWithoutBarsSpreadsFromTheScreensTopToItsFoot) {
    ASSERT_TRUE(player.loginAs("veteran"));
    player.step(kSettle);
    // The devil king's lobby keeps the detail that his fight and cooldown pages open on.
    ASSERT_NE(View::toPage(CCBPageHomeActivityDevilEntry::kPageId), nullptr);
    player.step(kSettle);
    for (const Bare& shown : kBarePages) {
        SCOPED_TRACE(testing::Message() << "page " << shown.page);
        ASSERT_NE(shown.open ? shown.open() : View::toPage(shown.page), nullptr);
        player.step(kSettle);
        ASSERT_EQ(View::currentPageTag(), shown.page);
        const Band band = widestBand(View::currentPage(), View::designHeight());
        EXPECT_LE(band.height, kLargestBand) << "a band of bare background from " << band.bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleWindows, TeamPagesLook,
                         ::testing::Values(WindowSize{480, 800}, WindowSize{720, 1440}, WindowSize{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
