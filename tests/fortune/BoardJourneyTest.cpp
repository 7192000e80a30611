// The activity board against the stand-in, reached from the town's button: its icons and pictures
// are downloaded once and read from the writable folder ever after, a lost file is fetched again
// from the first one missing on, and the buttons on a picture ask for the text or open a page.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "FortuneFixture.h"
#include "Pages/Home/ActivityItem.h"
#include "Pages/Home/ActivityPictureCache.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeActivity.h"
#include "engine/FileUtils.h"
#include "frame/JsonUtil.h"
#include "frame/View.h"

namespace {

using Board = CCBPageHomeActivity;
// The request totals below derive from this number: one icon and one picture for each activity
// make 2 * 5 = 10 files.
constexpr int kActivities = 5;
constexpr int kMarket = 500;
constexpr int kTextPopup = 730;

class BoardJourney : public FortuneFixture {
protected:
    /// Taps the town's activity button and waits until the strip and the first picture are up.
    Board* openFromTown() {
        // The town must be up before its button can be looked up, because getChildByTag is asked
        // of the current page.
        if (!player.waitForPage(CCBPageHome::kPageId)) return nullptr;
        auto* home = View::currentPage();
        if (!player.tap(home->getChildByTag(CCBPageHome::kActivityBtn)) || !player.waitForPage(Board::kPageId))
            return nullptr;
        auto* board = dynamic_cast<Board*>(View::currentPage());
        // Both conditions are needed. The strip stands once its icons are in, and only then is a
        // picture asked for, so a built strip alone does not mean that an item is shown.
        if (!board || !player.waitUntil([board] { return board->isStripBuilt() && board->getShownItem(); }, kReplyWait,
                                        "the strip and the first picture"))
            return nullptr;
        player.step(2);
        return board;
    }
    [[nodiscard]] int pictureRequests() const { return standIn.files().size(); }
    void goHome() {
        View::toPage(CCBPageHome::kPageId);
        player.step(kOpening);
    }
    // The middle is taken in the node's own space and then converted, so the position and scale of
    // its parents are accounted for. A node of 80 by 60 gives the local point (40, 30).
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
};

// Finds the n-th button, counted from 0 in child order. The counter moves only for children of the
// button type: with a label and two buttons, n = 1 skips the label, compares 0 and then 1, and
// returns the second button. Too few buttons give null.
ActivityItemButton* buttonAt(ActivityItem* item, int n) {
    int seen = 0;
    for (engine::Node* child : item->getChildren()) {
        if (auto* button = dynamic_cast<ActivityItemButton*>(child); button && seen++ == n) return button;
    }
    return nullptr;
}

}  // namespace

// Three visits share one running total: 10 requests after the first, still 10 after the second,
// and 14 after the third, when one icon has been deleted between visits.
TEST_F(BoardJourney, PicturesAreDownloadedOnceAndALostOneAgain) {
    ASSERT_TRUE(login());
    Board* board = openFromTown();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->getActivityCount(), kActivities) << "the veteran sees every event, the timed ones too";
    EXPECT_EQ(pictureRequests(), 2 * kActivities) << "each icon and each picture once";
    EXPECT_EQ(board->getNaviBar()->getItems().size(), static_cast<std::size_t>(kActivities));
    EXPECT_EQ(board->getShownItem(), board->getItem(0));

    // The last icon lies beyond the strip's window: the strip is dragged to reach it.
    CCBUnitRadioButton* last = board->getNaviBar()->getItems().back().get();
    // The drag starts on the third icon and goes 240 to the left with the height unchanged, which
    // brings the later icons into the window. The tap on the last icon must come after it.
    const engine::Vec2 from = centreOf(board->getNaviBar()->getItems()[2].get());
    player.drag(from, from - engine::Vec2(240, 0));
    player.step(30);
    ASSERT_TRUE(player.tap(last));
    player.step(2);
    EXPECT_EQ(board->getShownItem(), board->getItem(kActivities - 1));
    EXPECT_EQ(pictureRequests(), 2 * kActivities) << "choosing shows a picture in hand";

    goHome();
    board = openFromTown();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(pictureRequests(), 2 * kActivities) << "a second visit reads every file from the cache";

    // The second icon is lost: it and every later icon are fetched again, though the later ones are
    // cached; the pictures are all in the cache.
    goHome();
    const std::string lost = engine::FileUtils::get().writablePath("102_icon.png");
    // remove() returns true only if the file was there, so this also proves that the first visit
    // stored the icon under this name.
    ASSERT_TRUE(std::filesystem::remove(lost));
    board = openFromTown();
    ASSERT_NE(board, nullptr);
    const Json::Value files = standIn.files();
    // 2 * 5 requests from the first visit plus 5 - 1 = 4 icons, from the second to the fifth, make
    // 14. This exact size also keeps the loop below within its bounds.
    ASSERT_EQ(files.size(), 2u * kActivities + kActivities - 1);
    // They are sent together, so they may arrive in any order.
    std::set<std::string> fetched;
    // Entries 0 to 9 belong to the first visit, so the new requests are at 10 to 13.
    for (unsigned i = 2 * kActivities; i < files.size(); ++i) {
        const std::string path = files[i].asString();
        // Keeps what follows the last slash, so asset/activity/102_icon.png becomes 102_icon.png.
        // Without a slash rfind gives npos, npos + 1 wraps to 0 and the whole string is kept.
        fetched.insert(path.substr(path.rfind('/') + 1));
    }
    // The set forgets the order but would also hide a repeat. Together with the size check above,
    // four requests and four different names mean that each icon was asked for once.
    EXPECT_EQ(fetched, (std::set<std::string>{"102_icon.png", "103_icon.png", "104_icon.png", "105_icon.png"}));
    EXPECT_TRUE(std::filesystem::exists(lost));
}

TEST_F(BoardJourney, ButtonsAskForTheTextOrOpenTheirPage) {
    ASSERT_TRUE(login());
    Board* board = openFromTown();
    ASSERT_NE(board, nullptr);
    // The picture itself asks for the activity's text.
    ASSERT_TRUE(player.tap(board->getShownItem()) && answered("Activity", "getDetail", 1));
    EXPECT_EQ(lastSent("Activity", "getDetail")["id"].asString(), "101");
    player.step(2);
    EXPECT_EQ(topPopup(), kTextPopup);
    // The popup is closed, and given steps to go, before the next tap, which is meant for the
    // strip beneath it.
    View::closePopup();
    player.step(2);

    ASSERT_TRUE(player.tap(board->getNaviBar()->getItems()[1].get()));
    player.step(2);
    ActivityItem* recruit = board->getShownItem();
    ASSERT_EQ(recruit, board->getItem(1));
    ASSERT_TRUE(player.tap(buttonAt(recruit, 0)) && answered("Activity", "getDetail", 2));
    EXPECT_EQ(lastSent("Activity", "getDetail")["id"].asString(), "102");
    player.step(2);
    View::closePopup();
    player.step(2);
    // The same item carries both kinds of button: number 0 asked for the text above, number 1
    // leads to a page.
    ASSERT_TRUE(player.tap(buttonAt(recruit, 1)));
    EXPECT_TRUE(player.waitForPage(kMarket)) << "the button's value is a page that needs no data";
}

TEST_F(BoardJourney, ARefusedListShowsItsErrorAndNothingIsFetched) {
    ASSERT_TRUE(login());
    // The refusal has to be in place before the page opens, because opening it sends the request.
    // openFromTown() cannot be used here, as it waits for a strip and a picture that a refused
    // list never brings.
    refuseNext("Activity", "getList");
    auto* board = dynamic_cast<Board*>(open(Board::kPageId));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(answered("Activity", "getList", 1));
    player.step(2);
    EXPECT_FALSE(promptText().empty());
    EXPECT_EQ(board->getActivityCount(), 0);
    EXPECT_EQ(pictureRequests(), 0);
}

TEST_F(BoardJourney, AFailedIconIsToldAndTheStripWaitsForIt) {
    ASSERT_TRUE(login());
    // The second event has no picture on the server: its icon cannot be had.
    const std::string address = "http://127.0.0.1:" + std::to_string(standIn.port()) + "/asset/activity/";
    // The raw string is cut in two to insert the address. The list holds event 101, whose icon
    // exists, and event 999, whose icon does not.
    ASSERT_TRUE(standIn.replace("Activity", "getList",
                                R"({"code":2001,"ts":1,"Activity":{"getList":{"data":{"imgUrl":")" + address +
                                    R"(","list":[{"id":101,"button":[],"text":[]},{"id":999}]}}}})"));
    auto* board = dynamic_cast<Board*>(open(Board::kPageId));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(player.waitUntil([] { return !promptText().empty(); }, kReplyWait, "the failure prompt"));
    EXPECT_EQ(promptText(), board->getLang("alert_fail"));
    // The extra steps give a strip or a picture request that should not come the time to show up
    // before the checks for their absence.
    player.step(10);
    EXPECT_EQ(board->getActivityCount(), 2);
    EXPECT_FALSE(board->isStripBuilt()) << "the strip needs every icon";
    EXPECT_EQ(board->getShownItem(), nullptr);
    // One request for each of the two icons, the failed one included.
    EXPECT_EQ(pictureRequests(), 2) << "no picture is asked for before the strip stands";
    EXPECT_TRUE(engine::FileUtils::get().writableExists("101_icon.png"));
    EXPECT_FALSE(engine::FileUtils::get().writableExists("999_icon.png")) << "nothing is cached for a failure";
}

// store() answers with the path of the written file, or with an empty string when the bytes are no
// picture. cachedPath() must agree in both cases.
TEST_F(BoardJourney, OnlyAPictureThatDecodesIsCached) {
    ASSERT_TRUE(login());
    const auto& files = engine::FileUtils::get();
    EXPECT_TRUE(ActivityPictureCache::store("901_icon.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'}).empty());
    EXPECT_FALSE(files.writableExists("901_icon.png"));
    EXPECT_TRUE(ActivityPictureCache::cachedPath("901_icon.png").empty());
    // A picture from the game's own resources serves as bytes that are known to decode.
    const auto png = files.readData("p10_home/btn_activity_item.png");
    ASSERT_TRUE(png.has_value());
    const std::string path = ActivityPictureCache::store("902_icon.png", *png);
    EXPECT_FALSE(path.empty());
    EXPECT_EQ(ActivityPictureCache::cachedPath("902_icon.png"), path);
}

TEST_F(BoardJourney, LabelsTakeTheServersPlacesButNeverAFontFile) {
    ASSERT_TRUE(login());
    // Several fields are unusable on purpose: the font is a path, size 3 is below the minimum,
    // 120.5 is no integer and "40" is a string. Each must fall back by itself while the position
    // and the colour are still taken.
    const auto label = JsonUtil::parse(
        R"({"text":"蟠桃","font":"../fonts/any.ttf","size":3,"width":120.5,"high":"40","hAlign":2,"vAlign":0,
            "x":10,"y":20,"color":{"r":1,"g":2,"b":3}})");
    ASSERT_TRUE(label.has_value());
    engine::Label* made = ActivityItem::makeLabel(JsonView(*label));
    EXPECT_EQ(made->getAnchorPoint(), engine::Vec2(1, 1));
    EXPECT_EQ(made->getFontName(), engine::Label::kDefaultFont);
    EXPECT_EQ(made->getFontSize(), ActivityItem::kMinFontSize) << "no text smaller than can be read";
    EXPECT_EQ(made->getDimensions(), engine::Size(0, 0)) << "a box of other than integers counts as 0";
    EXPECT_EQ(made->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(made->getColor(), (engine::Color3B{1, 2, 3}));
}

// Horizontal 0, 1, 2 give x = 0, 0.5, 1, while vertical 0, 1, 2 run downwards and give y = 1, 0.5,
// 0. Values out of range give 0 on either axis, so (7, -3) ends at (0, 0), which is not the anchor
// of (0, 0).
TEST(ActivityItemRules, AlignmentsGiveTheAnchor) {
    struct Case {
        int hAlign, vAlign;
        engine::Vec2 anchor;
    };
    for (const Case& c :
         {Case{0, 0, {0, 1}}, Case{1, 1, {0.5f, 0.5f}}, Case{2, 2, {1, 0}}, Case{2, 0, {1, 1}}, Case{7, -3, {0, 0}}}) {
        EXPECT_EQ(ActivityItem::anchorOf(c.hAlign, c.vAlign), c.anchor) << c.hAlign << "," << c.vAlign;
    }
}

// A name with a space passes unchanged. Slashes of either kind, a .ttf ending and dots that climb
// a folder make it a path, and the default font is used instead.
TEST(ActivityItemRules, FontNamesAreFamiliesOnly) {
    EXPECT_EQ(ActivityItem::fontOf("LXGW WenKai"), "LXGW WenKai");
    for (const char* path : {"", "/usr/share/fonts/x.ttf", "fonts\\x", "x.ttf", "..", "a/b"}) {
        EXPECT_EQ(ActivityItem::fontOf(path), engine::Label::kDefaultFont) << path;
    }
}

// An accepted page id comes back unchanged and 0 stands for no page, so a caller can test the
// result directly.
TEST(ActivityItemRules, AButtonOpensOnlyAPageThatNeedsNoData) {
    EXPECT_EQ(ActivityItem::pageOf(150), 150) << "the rewards page";
    EXPECT_EQ(ActivityItem::pageOf(500), 500);
    EXPECT_EQ(ActivityItem::pageOf(998), 998) << "a tab, shown in its container";
    for (int refused : {0, -1, 99999, 711, 730, 799, 702, 703, 230, 310}) {
        EXPECT_EQ(ActivityItem::pageOf(refused), 0) << refused;
    }
}

// The entries are ordered by the number in their key, not by its text, which would put "10" before
// "2". Keys 0, 2 and 10 give ids 1, 2, 3; "x" is dropped as no number and "5" because its value is
// no object.
TEST(ActivityBoardRules, AListMayBeANumberedObject) {
    const auto reply = JsonUtil::parse(R"({"10":{"id":3},"2":{"id":2},"0":{"id":1},"x":{"id":9},"5":7})");
    ASSERT_TRUE(reply.has_value());
    const auto list = CCBPageHomeActivity::activitiesOf(JsonView(*reply));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["id"].asInt(), 1);
    EXPECT_EQ(list[1]["id"].asInt(), 2);
    EXPECT_EQ(list[2]["id"].asInt(), 3);
    EXPECT_TRUE(CCBPageHomeActivity::activitiesOf(JsonView()).empty());
}
