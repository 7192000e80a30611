// The page mixins: sub-pages under a tab bar with their gates, the title bar, the close and
// page buttons, and the popup frame of a node that is no popup base.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include "Data/PNHeroDescInfo.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "NavigatorFixture.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitSelectorH.h"
#include "Units/CCBUnitSelectorItem.h"
#include "Units/CCBUnitTabBar.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/MemberBinder.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "frame/CCBPage_Close.h"
#include "frame/CCBPage_Popup.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_PageNavi.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

constexpr int kTabsPage = 150;
constexpr int kHomePage = 100;
constexpr int kHelpPopup = 713;
constexpr const char* kGround = "test/ground.png";
constexpr int kPlayerGuideOver = 200;

/// A container page with every page mixin, as the market or the social page combine them.
class TabsPage : public PageBase,
                 public CCBPage_SubNavi,
                 public CCBPage_Title,
                 public CCBPage_Close,
                 public CCNode_PageNavi {
public:
    // The page id is fixed here, while SetUp also sets it as the node's tag before the page is
    // shown.
    TabsPage() : PageBase(kTabsPage) {}
    bool init() override { return PageBase::init(); }
};

/// A node that frames itself as a popup without being a popup base.
class PlainPopup : public engine::Node, public CCBPage_Popup {
public:
    bool init() override { return true; }
};

/// Records the page events it hears, in order.
class EventTap : public engine::Ref {
public:
    // Runs parallel to senders: the same index in both lists belongs to one event.
    std::vector<std::string> heard;
    std::vector<engine::Ref*> senders;
    void listen(const std::string& name) {
        // The name is captured by copy, because the caller's string may be gone when the event
        // arrives.
        engine::NotificationCenter::get().addObserver(engine::Callback<engine::Ref*>(this,
                                                                                     [this, name](engine::Ref* s) {
                                                                                         heard.push_back(name);
                                                                                         senders.push_back(s);
                                                                                     }),
                                                      name);
    }
};

// Starts with the home page and a TabsPage on top of it, so going back or closing has a known
// place to land. Widgets are built in code rather than loaded from layouts, and the tests then
// drive them with real touches through the dispatcher.
class PageMixins : public NavigatorFixture {
protected:
    void writeBeforeLaunch() override {
        writePicture(kGround, 120, 48, {181, 50, 42, 255});
        // The prompt's layout needs a label under tag 1 for its text, which promptText() reads
        // back.
        writeFile("ccb/layer_prompt.json",
                  R"({ "class": "Node", "children": [ { "class": "Label", "tag": 1, "fontSize": 20 } ] })");
        writeFile("lang/lang_map.json", R"({ "defaultLocale": "zh_cn", "zh_cn": "zh_cn" })");
        // The entries differ on purpose. 160 has a short "navi" name beside its name, 310 has a
        // title beside its name, and 320 has a name alone, so the tests can see which text wins
        // and what is used when the preferred one is absent.
        writeFile("lang/zh_cn/string.json", R"({
            "version": "1",
            "btn": { "close": "关闭" },
            "100": { "name": "首页" },
            "118": { "name": "白骨精" },
            "160": { "name": "社交", "navi": "好友" },
            "243": { "name": "炼化" },
            "310": { "name": "关卡", "title": "关卡列表" },
            "320": { "name": "竞技" },
            "150": { "name": "奖励" },
            "511": { "name": "招募" },
            "520": { "name": "道具" },
            "530": { "name": "礼包" }
        })");
        // The heroes for the gate of page 243: 4101 has too few stars, 4201 passes unless it has
        // been refined too often, and 4526 is refused as a limited hero in spite of its five
        // stars.
        writeFile("CONF/config_hero.json", R"([
            { "tag": 4101, "name": "天兵", "star": 1 },
            { "tag": 4201, "name": "哪吒", "star": 4 },
            { "tag": 4526, "name": "限量", "star": 5 },
            { "version": 1 }
        ])");
    }
    void SetUp() override {
        NavigatorFixture::SetUp();
        // The folder is created before it is named as the writable directory.
        std::filesystem::create_directories(packageDir() / "data");
        engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
        // The user data is a shared instance and some tests raise the level to 30, so each test
        // starts again from level 1.
        PNUserData::getInstance()->setLv(1);
        // These are the pages the navigator can build. An id outside the list, such as 777, makes
        // the navigation fail, which one test relies on.
        for (int id : {kHomePage, 118, 160, 243, 511, 520, 530}) addPage(id);
        addPopup(kHelpPopup);
        // Home goes first so that it lies beneath the TabsPage; the back and close tests expect to
        // arrive there.
        View::toPage(kHomePage);
        engine::RefPtr<TabsPage> made = engine::make<TabsPage>();
        made->setTag(kTabsPage);
        // A plain pointer that does not keep the page alive. It is good only while the navigator
        // holds the page, so a test that empties the stack must stop using it.
        page = made.get();
        View::toPage(page);
    }

    /// Tabs 1 to 3 along the top of the page, each with a label to caption.
    CCBUnitTabBar* makeBar() {
        CCBUnitTabBar* bar = CCBUnitTabBar::create();
        // The tabs stand at x = 80, 230 and 380, far enough apart for a tap at one position to
        // mean one tab.
        for (int tag : {1, 2, 3}) {
            CCBUnitTabButton* tab = CCBUnitTabButton::create();
            tab->changeBG(kGround);
            tab->setHasClickSound(false);
            // The label is added under kLabelTag before onNodeLoaded() runs, the order a loaded
            // layout would give; caption() later reads the text through getLabel().
            tab->addChild(engine::Label::create("", "", 18), 0, CCBUnitButton::kLabelTag);
            tab->onNodeLoaded();
            tab->setPosition(80.0f + 150.0f * static_cast<float>(tag - 1), 700);
            // Tags 1 to 3 are only the starting tags. Once configSubNaviTabBar has run, the tests
            // look the tabs up by page id, as in getTabByTag(520).
            bar->addChild(tab, 0, tag);
        }
        page->addChild(bar);
        return bar;
    }
    /// A strip 440 wide near the top with cells 100 wide and 10 apart, and what its items draw.
    CCBUnitSelectorH* makeStrip() {
        // The layout of one item. The member names are what the item binds its parts by, so a
        // renamed member would leave a part unbound. Several parts start hidden, such as the
        // selection frame and the level.
        const std::string head = R"({ "class": "UnitHead", "children": [
            { "class": "Sprite", "member": "rim", "file": "test/ground.png" },
            { "class": "Sprite", "member": "headRect", "file": "test/ground.png", "visible": false },
            { "class": "Sprite", "member": "inTeamIcon", "file": "test/ground.png", "visible": false },
            { "class": "Sprite", "member": "levelIcon", "file": "test/ground.png", "visible": false },
            { "class": "Label", "member": "levelLabel", "fontSize": 16, "visible": false },
            { "class": "Sprite", "member": "vipLevel", "file": "test/ground.png", "visible": false },
            { "class": "Sprite", "member": "countIcon", "file": "test/ground.png" },
            { "class": "Label", "member": "nameLabel", "fontSize": 16, "visible": false },
            { "class": "Label", "member": "emptyLabel", "fontSize": 16, "visible": false } ] })";
        writeFile("ccb/unit_head.json", head);
        // The pictures named by page id are the icons for the pages that the strip test puts in
        // its cells.
        for (int id : {511, 520, 118})
            writePicture("p01_common/icon_page_" + std::to_string(id) + ".png", 60, 60, {226, 181, 82, 255});
        writePicture("p01_common/icon_118.png", 60, 60, {226, 181, 82, 255});
        for (const char* rim : {"p01_common/head_rim_0_1.png", "p01_common/head_rim_selected.png"})
            writePicture(rim, 64, 64, {226, 181, 82, 255});
        for (const char* file : {CCBUnitSelectorItem::kLockPicture, CCBUnitSelectorItem::kCoverPicture})
            writePicture(file, 30, 30, {0, 0, 0, 160});
        CCBUnitSelectorH* strip = CCBUnitSelectorH::create();
        // The placed nodes draw nothing: the strip reads its geometry from their position and
        // size.
        auto place = [strip](float x, float y, float w, float h) {
            engine::Node* node = engine::Node::create();
            node->setPosition(x, y);
            node->setContentSize({w, h});
            strip->addChild(node);
            return node;
        };
        // "rect" is the visible area, "item" the first cell's size and "gap" the spacing through
        // its width. Three cells need 3 * 100 + 2 * 10 = 320 of the 440 available, so the third
        // can be tapped without scrolling.
        const std::map<std::string, engine::Node*, std::less<>> members{
            {"rect", place(20, 600, 440, 110)}, {"item", place(35, 605, 100, 100)}, {"gap", place(0, 0, 10, 1)}};
        engine::MemberBinder bind("unit_selector_h", members);
        // Members are bound before onNodeLoaded(), so the strip has its three nodes when it is
        // told that loading is done.
        strip->onAssignCCBMemberVariable(bind);
        strip->onNodeLoaded();
        page->addChild(strip);
        return strip;
    }
    // Builds a captioned button at a position in its parent. The parent must be in the running
    // scene before tap() is used on it, as the touch is sent in world coordinates.
    CCBUnitButton* makeButton(engine::Node* parent, engine::Vec2 at) {
        CCBUnitButton* button = CCBUnitButton::createWithBG(kGround);
        button->setHasClickSound(false);
        button->addChild(engine::Label::create("", "", 18), 0, CCBUnitButton::kLabelTag);
        button->onNodeLoaded();
        button->setPosition(at);
        parent->addChild(button);
        return button;
    }
    // Sends down and up at the same point with no frame between them, so the touch counts as a tap
    // and not as a drag.
    static void tapAt(engine::Vec2 at) {
        engine::TouchDispatcher::get().touchBegan(0, at);
        engine::TouchDispatcher::get().touchEnded(0, at);
    }
    /// A tap where the button stands: its ground is centred on its position.
    static void tap(engine::Node* node) { tapAt(node->getParent()->convertToWorldSpace(node->getPosition())); }
    // The node must be a CCBUnitButton that has its label; neither the cast nor the label is
    // checked here.
    static std::string caption(engine::Node* button) {
        return dynamic_cast<CCBUnitButton*>(button)->getLabel()->getString();
    }
    /// Lets the prompt on screen run out, as a tap would close it instead of reaching the page.
    static void waitOutPrompt() {
        // 150 frames at 1/60 are 2.5 seconds, longer than the two seconds a prompt stays up.
        for (int i = 0; i < 150; ++i) engine::Director::get().frame(1 / 60.0);
    }
    /// The text of the prompt on screen, empty when none is up.
    std::string promptText() const {
        // Looks only at direct children of the scene and returns the first prompt found, so an
        // earlier prompt must have run out before a new text is read.
        for (engine::Node* child : View::scene()->getChildren())
            if (auto* prompt = dynamic_cast<PromptView*>(child)) return prompt->label()->getString();
        return "";
    }

    TabsPage* page = nullptr;
};

}  // namespace

TEST_F(PageMixins, TabsShowTheirSubPageBeneathThePageAndSwitchWithEvents) {
    CCBUnitTabBar* bar = makeBar();
    engine::RefPtr<EventTap> events = engine::makeWith<EventTap>();
    // The tap listens before the bar is configured, because configuring it already shows a
    // sub-page and sends pageIn520.
    for (const char* name : {"pageIn520", "pageOut520", "pageIn511"}) events->listen(name);

    // The last argument is an index into the list, not a page id: 1 picks 520 from {511, 520,
    // 530}.
    page->configSubNaviTabBar(bar, {511, 520, 530}, PageBase::kPageTouchPriority, 1);
    // Holds the first sub-page beyond the switch, so that its parent and its address can still be
    // compared after it has been taken out.
    engine::RefPtr<PageBase> first = page->getCurrentSubPage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(page->getCurrentSubPageTag(), 520);
    EXPECT_EQ(first->getParent(), page);
    EXPECT_EQ(first->getLocalZOrder(), CCBPage_SubNavi::kSubPageZ) << "beneath the page's own layout";
    EXPECT_EQ(View::getSubPage(), first.get());
    EXPECT_EQ(caption(bar->getTabByTag(511)), "招募");
    EXPECT_EQ(caption(bar->getTabByTag(530)), "礼包");
    EXPECT_TRUE(bar->getTabByTag(520)->getSelected());
    EXPECT_EQ(View::currentPageTag(), kTabsPage) << "a sub-page is no navigation";

    tap(bar->getTabByTag(511));
    EXPECT_EQ(page->getCurrentSubPageTag(), 511);
    EXPECT_EQ(first->getParent(), nullptr);
    // Stops the test if the list differs, since the next lines index the senders by position. The
    // order also shows that the old page leaves before the new one enters.
    ASSERT_EQ(events->heard, (std::vector<std::string>{"pageIn520", "pageOut520", "pageIn511"}));
    EXPECT_EQ(events->senders[1], first.get()) << "the old sub-page leaves with its own event";
    EXPECT_EQ(events->senders[2], page->getCurrentSubPage());
    EXPECT_EQ(count("prepare 511") + count("activate 511"), 0) << "sub-pages run on their own layout callbacks";

    // Drops the test's own hold on the first sub-page, and clears the plain page pointer before
    // the container goes away.
    first = nullptr;
    page = nullptr;
    View::toPage(kHomePage);  // empties the stack: the container goes, and its sub-page with it
    // References waiting in the autorelease pool would keep the container or its sub-page alive;
    // draining it lets them be destroyed before the check.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(View::getSubPage(), nullptr) << "the navigator's sub-page never dangles";
}

TEST_F(PageMixins, ALockedTabOrARefusedHeroKeepsTheShownSubPage) {
    CCBUnitTabBar* bar = makeBar();
    // Without an index the first page of the list is shown, here 511.
    page->configSubNaviTabBar(bar, {511, 118, 243}, PageBase::kPageTouchPriority);
    PageBase* shown = page->getCurrentSubPage();
    PNUserData* user = PNUserData::getInstance();
    // One level short of the 9 that page 118 asks for, so the refusal is tested right at its edge.
    user->setLv(8);
    tap(bar->getTabByTag(118));
    EXPECT_EQ(promptText(), "9级开启");
    EXPECT_EQ(page->getCurrentSubPage(), shown);
    EXPECT_TRUE(bar->getTabByTag(511)->getSelected()) << "the tab bar shows the page that stays";

    // Level 30 is enough for page 243, as the end of this test shows. The refusals in between
    // therefore come from the hero and not from the level.
    user->setLv(30);
    waitOutPrompt();
    tap(bar->getTabByTag(243));  // no hero chosen: nothing happens
    EXPECT_EQ(page->getCurrentSubPage(), shown);
    EXPECT_TRUE(bar->getTabByTag(511)->getSelected());

    struct Case {
        int confId;
        int refinings;
        const char* prompt;
    };
    // One case for each refusal: 4101 has one star, 4201 has four stars but 10 refinings, and 4526
    // has five stars and only 3 refinings but is limited.
    for (const Case& c : {Case{4101, 0, CCBPage_SubNavi::kLowQuality}, Case{4201, 10, CCBPage_SubNavi::kMostRefined},
                          Case{4526, 3, CCBPage_SubNavi::kLimitedHero}}) {
        SCOPED_TRACE(c.confId);
        user->currentHero = PNHeroDescInfo::create();
        user->currentHero->confId = c.confId;
        user->refiningCount = c.refinings;
        waitOutPrompt();
        tap(bar->getTabByTag(243));
        EXPECT_EQ(promptText(), c.prompt);
        EXPECT_EQ(page->getCurrentSubPage(), shown);
    }
    // The hero refused with 10 refinings is let through with 3, so it was the count that stopped
    // it and not the hero.
    user->currentHero->confId = 4201;
    user->refiningCount = 3;
    waitOutPrompt();
    tap(bar->getTabByTag(243));
    EXPECT_EQ(page->getCurrentSubPageTag(), 243);

    // Must come before naviToSub(), which is the call that logs the message.
    LogGuard::expect("no page 777");
    page->naviToSub(777);
    EXPECT_EQ(page->getCurrentSubPageTag(), 243) << "a page that cannot be built changes nothing";
    EXPECT_NE(page->getCurrentSubPage()->getParent(), nullptr);
}

TEST_F(PageMixins, AStripOfPageIconsShowsItsSubPageAndLocksThePagesAboveThePlayer) {
    CCBUnitSelectorH* strip = makeStrip();
    PNUserData::getInstance()->setLv(8);
    // Index 1 starts the strip on 520. Level 8 leaves 118 one level short, so its cell has to come
    // up locked.
    page->configSubNaviScrollBar(strip, {511, 520, 118}, PageBase::kPageTouchPriority, 1, false);
    // Stops here if an item is missing, because the item() helper below indexes the list without a
    // check.
    ASSERT_EQ(strip->getItems().size(), 3u);
    for (const auto& made : strip->getItems()) made->setHasClickSound(false);  // the scratch package has no sounds
    EXPECT_EQ(page->getCurrentSubPageTag(), 520);
    EXPECT_EQ(strip->getSelectedTag(), 520);
    auto item = [strip](std::size_t i) { return dynamic_cast<CCBUnitSelectorItem*>(strip->getItems()[i].get()); };
    EXPECT_FALSE(item(0)->isLocked());
    EXPECT_TRUE(item(2)->isLocked()) << "page 118 opens at level 9";
    EXPECT_EQ(item(0)->getContentSize().width, 100);

    // Held by reference so that the comparison after the refused tap is made against a page that
    // surely still exists.
    engine::RefPtr<PageBase> shown = page->getCurrentSubPage();
    tap(item(2));
    EXPECT_EQ(promptText(), "9级开启");
    EXPECT_EQ(page->getCurrentSubPage(), shown.get());
    EXPECT_EQ(strip->getSelectedTag(), 520) << "the strip shows the page that stays";
    waitOutPrompt();
    tap(item(0));
    EXPECT_EQ(page->getCurrentSubPageTag(), 511);

    PNUserData::getInstance()->setLv(30);
    // A second strip replaces the first as the page's navigation. With level 30 above the 9 that
    // 118 needs, its only cell is open and its page is shown at once.
    CCBUnitSelectorH* plain = makeStrip();
    page->configSubNaviScrollBar(plain, {118}, PageBase::kPageTouchPriority, 0, true);
    EXPECT_FALSE(dynamic_cast<CCBUnitSelectorItem*>(plain->getItems()[0].get())->isLocked());
    EXPECT_EQ(page->getCurrentSubPageTag(), 118);
}

TEST_F(PageMixins, TitleBarTakesItsTextFromThePageBundleAndItsButtonsGoBackOrToHelp) {
    CCBUnitPageTitle* title = CCBUnitPageTitle::create();
    page->addChild(title);
    CCBUnitButton* back = makeButton(title, {70, 770});
    CCBUnitButton* help = makeButton(title, {410, 770});
    engine::Label* text = engine::Label::create("", "", 26);
    title->addChild(text);
    // Stands in for a layout: the keys are the member names by which the title bar asks for its
    // nodes.
    const std::map<std::string, engine::Node*, std::less<>> members{
        {"leftBtn", back}, {"rightBtn", help}, {"titleLabel", text}};
    engine::MemberBinder bind("unit_page_title", members);
    title->onAssignCCBMemberVariable(bind);
    title->onNodeLoaded();

    page->configPageTitle(title, 320, "arena_help");
    EXPECT_EQ(text->getString(), "竞技") << "no title text: the name";
    EXPECT_EQ(page->getHelpKey(), "arena_help");
    // Set before the second configPageTitle() call, after which both buttons carry it.
    page->setPageTouchPriority(-150);
    // Bundle 310 has both a name and a title, and the title wins. With no help key given, the key
    // becomes "310", which the help popup below receives as its page data.
    page->configPageTitle(title, 310);
    EXPECT_EQ(text->getString(), "关卡列表");
    EXPECT_EQ(page->getHelpKey(), "310") << "an empty help key is the bundle's name";
    EXPECT_EQ(back->getTouchPriority(), -150);
    EXPECT_EQ(help->getTouchPriority(), -150);

    tap(help);
    auto* popup = dynamic_cast<PageBase*>(PopupManager::getInstance()->getCurrentPopup());
    // Both an absent popup and one that is no PageBase give null here, so the test stops before
    // reading its tag.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPageTag(), kHelpPopup);
    EXPECT_EQ(popup->getPageData().getOr<std::string>(""), "310");
    View::closePopup();

    tap(back);
    EXPECT_EQ(View::currentPageTag(), kTabsPage) << "inert while the player guide runs";
    // The same tap is repeated after the guide is set to its end; nothing else changes, so the
    // guide alone had held the button back.
    TutorialManager::getInstance()->initialize(kPlayerGuideOver);
    tap(back);
    EXPECT_EQ(View::currentPageTag(), kHomePage);
}

TEST_F(PageMixins, CloseAndPageButtonsAreCaptionedAndGoWhereTheySay) {
    CCBUnitButton* close = makeButton(page, {70, 100});
    CCBUnitButton* friends = makeButton(page, {240, 100});
    CCBUnitButton* market = makeButton(page, {410, 100});
    // The caption comes from the "btn" bundle, while the two page buttons below take theirs from
    // the bundle of the page they lead to.
    page->configClosePageBtn(close);
    page->configPageNaviBtn(friends, 160);
    page->configPageNaviBtn(market, 511);
    EXPECT_EQ(caption(close), "关闭");
    EXPECT_EQ(caption(friends), "好友") << "the short name wins";
    EXPECT_EQ(caption(market), "招募");
    EXPECT_EQ(friends->getTag(), 160);

    tap(friends);
    EXPECT_EQ(View::currentPageTag(), 160);
    // Returns to the page that owns the buttons; the check after it must hold, or the close button
    // would not be on screen to be tapped.
    View::back();
    ASSERT_EQ(View::currentPageTag(), kTabsPage);
    tap(close);
    EXPECT_EQ(View::currentPageTag(), kHomePage);
}

TEST_F(PageMixins, PopupFrameOfAPlainNodeFindsItsTitleAndCloseButton) {
    engine::RefPtr<PlainPopup> popup = engine::make<PlainPopup>();
    // Title and close button are found by their tags, so both have to be children before
    // configPopupNode() is called.
    popup->addChild(engine::Label::create("", "", 24), 0, CCBPage_Popup::kTitleTag);
    CCBUnitButton* close = CCBUnitButton::createWithBG(kGround);
    close->setHasClickSound(false);
    popup->addChild(close, 0, CCBPage_Popup::kCloseTag);
    popup->configPopupNode(popup.get(), "宝箱");
    ASSERT_NE(popup->getPopupTitleLabel(), nullptr);
    EXPECT_EQ(popup->getPopupTitleLabel()->getString(), "宝箱");
    ASSERT_EQ(popup->getPopupCloseBtn(), close);
    EXPECT_EQ(close->getTouchPriority(), CCBPage_Popup::kPopupTouchPriority);

    PopupManager::getInstance()->open(popup.get());
    // Gives the popup one second to finish opening before its button is tapped.
    for (int i = 0; i < 60; ++i) engine::Director::get().frame(1 / 60.0);
    tap(close);
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());

    // Has no title child and only a sprite under the close tag. Both lookups must end in null
    // rather than in a wrongly typed pointer.
    engine::RefPtr<PlainPopup> bare = engine::make<PlainPopup>();
    bare->addChild(engine::Sprite::create(kGround), 0, CCBPage_Popup::kCloseTag);
    bare->configPopupNode(bare.get(), "无");
    EXPECT_EQ(bare->getPopupCloseBtn(), nullptr) << "a picture in the close button's place is no button";
    EXPECT_EQ(bare->getPopupTitleLabel(), nullptr);
}
