/*
 * Checks how LayoutReader turns layout files into trees of nodes: members and selectors, includes
 * with their overrides, styles, custom keys and the order of the loaded callbacks. Two classes
 * registered in a library serve as roots and record what the reader calls on them. A test tells
 * LogGuard which lines to expect, reads a layout from the test folder, and then looks at the
 * recorded fields and the tree. The list of loaded names is shared between units and tests, so
 * SetUp clears it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LogGuard.h"
#include "engine/FileUtils.h"
#include "engine/LayoutCustomTarget.h"
#include "engine/LayoutOwner.h"
#include "engine/LayoutReader.h"
#include "engine/LayoutSelectorTarget.h"
#include "engine/MemberBinder.h"
#include "engine/Node.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/NodeLoaderListener.h"
#include "engine/SelectorBinder.h"

namespace layout_test {

/// Names of nodes in the order their loaded callback ran.
inline std::vector<std::string>& loadedOrder() {
    // Lives until the process ends, so names from one test would run into the next if the fixture
    // did not clear it.
    static std::vector<std::string> order;
    return order;
}

// Root class for a layout that is included by others. It takes part in each step of loading: it
// binds the members of its own file, accepts one custom key, keeps the selector it is given, and
// notes when it has been loaded. The public fields hold the results for the tests.
class TestUnit : public engine::Node,
                 public engine::LayoutOwner,
                 public engine::NodeLoaderListener,
                 public engine::LayoutCustomTarget,
                 public engine::LayoutSelectorTarget {
public:
    static TestUnit* create() { return engine::make<TestUnit>(); }

    // Binds by name into two kinds of pointer, an owning one for the background and a plain one
    // for the label.
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override {
        bind("bg", m_bg);
        bind("label", m_label);
        membersBoundBeforeLoaded = true;
    }
    void onNodeLoaded() override {
        ++loadedCalls;
        // The name is read here, so it must be set before the callback runs.
        loadedOrder().push_back(getName());
    }
    // The return value tells the reader whether the key was used. For a name other than "caption"
    // it is false, and the reader then logs that the class does not read the property.
    bool onCustomProperty(const std::string& name, const engine::LayoutValue& value) override {
        if (name != "caption") return false;
        caption = value.asString();
        return true;
    }
    // Keeps the callback for later. fire() calls it with this unit as the sender, as a button
    // would on a click.
    void onLayoutSelector(const engine::Callback<engine::Node*>& selector) override { m_selector = selector; }
    void fire() { m_selector(this); }

    engine::RefPtr<engine::Node> m_bg;
    // Holds no reference: it is good only as long as the labelled node stays in the tree.
    engine::Node* m_label = nullptr;
    engine::Callback<engine::Node*> m_selector;
    std::string caption;
    int loadedCalls = 0;
    bool membersBoundBeforeLoaded = false;
};

// Root class for two different layouts, one that tests member binding and one that tests includes.
// It offers the selector which the included button calls, and keeps the sender of the last call.
class TestPage : public engine::Layer, public engine::LayoutOwner, public engine::NodeLoaderListener {
public:
    static TestPage* create() { return engine::make<TestPage>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override {
        // Binding a name that the file lacks writes a log line. These checks pick the group of
        // members that belongs to the file being read, so that page_include does not complain
        // about the members of page_members.
        if (bind.find("panel")) {
            bind("panel", m_panel);
            bind("title", m_titleAsLayer);  // the file has a plain Node here
            // Bound although the file has no such member, to produce the line about a missing one.
            bind("missingOne", m_missing);
        }
        if (bind.find("backBtn")) {
            bind("backBtn", m_backBtn);
            bind("badge", m_badge);
            bind("frameTitle", m_frameTitle);
        }
    }
    void onResolveCCBSelectors(engine::SelectorBinder& bind) override {
        // Links the selector's name in the layout to the method. This is the step that OtherPage
        // leaves out further down.
        bind("backBtnSelector", &TestPage::backBtnSelector);
    }
    void onNodeLoaded() override { loaded = true; }
    void backBtnSelector(engine::Node* sender) { lastSender = sender; }

    engine::RefPtr<engine::Layer> m_panel;
    engine::RefPtr<engine::Layer> m_titleAsLayer;
    engine::WeakPtr<engine::Node> m_missing;
    engine::WeakPtr<TestUnit> m_backBtn;
    engine::Node* m_badge = nullptr;
    engine::Node* m_frameTitle = nullptr;
    engine::Node* lastSender = nullptr;
    bool loaded = false;
};

}  // namespace layout_test

namespace {

using namespace layout_test;
using engine::Node;
using testing_support::LogGuard;

// Each test gets a fresh library with both classes registered, so a class that one test replaces
// does not reach the next.
class LayoutReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::get().setPackageRoot((std::filesystem::path(PELNO_ENGINE_TEST_DIR) / "layouts").string());
        m_library = engine::NodeLoaderLibrary::createDefault();
        m_library->registerClass<TestPage>("TestPage");
        m_library->registerClass<TestUnit>("TestUnit");
        loadedOrder().clear();
    }
    // The reader is a temporary and is gone when the call returns; the tree it built is used after
    // it.
    Node* read(const std::string& name) { return engine::LayoutReader(m_library.get()).read(name); }

    engine::RefPtr<engine::NodeLoaderLibrary> m_library;
};

TEST_F(LayoutReaderTest, MembersAreBoundByTypeAndFaultsWriteTheAssertionLine) {
    LogGuard::expect("layout member 'title' of ccb/page_members.json is a engine::Node, not a engine::Layer");
    LogGuard::expect("layout member 'missingOne' is not in ccb/page_members.json");
    auto* page = dynamic_cast<TestPage*>(read("ccb/page_members"));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_panel.get(), nullptr);
    EXPECT_EQ(page->m_panel->getTag(), 1001);
    EXPECT_EQ(page->m_panel->getLocalZOrder(), -1);
    // A node of the wrong class leaves the member null instead of being cast to a type it does not
    // have.
    EXPECT_EQ(page->m_titleAsLayer.get(), nullptr);
    EXPECT_EQ(page->m_missing.get(), nullptr);
    // Faults in the binding do not keep the loaded callback from running.
    EXPECT_TRUE(page->loaded);
    // The line names where the binding was written.
    bool namesSource = false;
    for (const auto& line : LogGuard::lines())
        if (line.find("LayoutReaderTest.cpp:") != std::string::npos &&
            line.find("onAssignCCBMemberVariable") != std::string::npos)
            namesSource = true;
    EXPECT_TRUE(namesSource);
    // Every node keeps the file's look: the title sits where it was put, with its anchor.
    Node* title = page->getChildByName("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), engine::Vec2(240, 760));
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The file gives the title no tag, so it keeps the value that stands for none.
    EXPECT_EQ(title->getTag(), engine::kInvalidTag);
}

TEST_F(LayoutReaderTest, IncludeTakesSiteKeysOverridesExtraChildrenAndOwnsItsMembers) {
    // The second read builds from the tree the first one expanded: it must bind the same.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* page = dynamic_cast<TestPage*>(read("page_include"));
        ASSERT_NE(page, nullptr);
        // The page holds the button weakly; the tree owns it.
        TestUnit* button = page->m_backBtn.get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), engine::Vec2(40, 760));
        EXPECT_EQ(button->getContentSize(), engine::Size(120, 48));
        // The unit binds the members of its own file; the page those written in its file.
        ASSERT_NE(button->m_bg.get(), nullptr);
        ASSERT_NE(button->m_label, nullptr);
        EXPECT_FALSE(button->m_bg->isVisible());                          // override by tag path "1"
        EXPECT_EQ(button->m_label->getPosition(), engine::Vec2(10, 20));  // override by member
        ASSERT_NE(page->m_badge, nullptr);
        // The badge is written in the page's file at the place of the include. It therefore hangs
        // under the button but is bound by the page.
        EXPECT_EQ(page->m_badge->getParent(), button);
        EXPECT_EQ(page->m_badge->getTag(), 9);
        // The frame's root has no class of its own, so its member goes to the page.
        ASSERT_NE(page->m_frameTitle, nullptr);
        EXPECT_EQ(page->m_frameTitle->getTag(), 2001);
        // The position given at the include lands on the root of the included frame, which is the
        // title's parent.
        EXPECT_EQ(page->m_frameTitle->getParent()->getPosition(), engine::Vec2(240, 400));
        // Custom keys and the selector reach the unit; the selector calls the page.
        EXPECT_EQ(button->caption, "返回");
        button->fire();
        // The callback was resolved on the page and stored in the unit, so firing it proves that
        // the two were joined, with the unit as sender.
        EXPECT_EQ(page->lastSender, button);
        EXPECT_TRUE(button->membersBoundBeforeLoaded);
        // Each round builds a new unit, so the count is 1 in both and not 2 in the second.
        EXPECT_EQ(button->loadedCalls, 1);
    }
}

TEST_F(LayoutReaderTest, SelectorThePageDoesNotOfferIsLoggedAndLoadingGoesOn) {
    // Has the members of TestPage but offers no selector.
    struct OtherPage : TestPage {
        // Needed although the base has one: the inherited create() would make a TestPage, which
        // does offer the selector.
        static OtherPage* create() { return engine::make<OtherPage>(); }
        void onResolveCCBSelectors(engine::SelectorBinder&) override {}
    };
    // Registering the name again takes the place of the class that SetUp put there, so the layout
    // file can stay as it is.
    m_library->registerClass<OtherPage>("TestPage");
    LogGuard::expect("selector 'backBtnSelector' is not offered");
    auto* page = dynamic_cast<TestPage*>(read("page_include"));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_backBtn.get(), nullptr);
    page->m_backBtn->fire();  // nothing bound: nothing happens
    EXPECT_EQ(page->lastSender, nullptr);
}

TEST_F(LayoutReaderTest, IncludeCycleLeavesOutTheIncludeWithOneLine) {
    LogGuard::expect("include cycle: ccb/cycle_a.json -> ccb/cycle_b.json -> ccb/cycle_a.json");
    Node* root = read("cycle_a");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 2u);  // cycle_b itself stays, without the include inside it
    EXPECT_NE(root->getChildByName("beforeCycle"), nullptr);
    // The include inside cycle_b is where cycle_a would be entered a second time. It is left out
    // there, so the inner node ends up without children.
    EXPECT_EQ(root->getChildByName("inner")->getChildrenCount(), 0u);
    EXPECT_EQ(LogGuard::lines().size(), 1u);
}

// Runs three kinds of fault through one loop. A file that is missing or cannot be parsed gives no
// node, while a file with unknown parts gives a tree and one line for each of its three faults.
TEST_F(LayoutReaderTest, FaultsWriteOneLineWithFileAndPathEach) {
    struct Case {
        const char* file;
        std::vector<const char*> lines;
        bool givesNode;
    };
    const Case cases[] = {
        {"malformed", {"layout ccb/malformed.json: (root): malformed JSON"}, false},
        {"no_such_layout", {"missing: layout ccb/no_such_layout.json"}, false},
        {"unknowns",
         {"ccb/unknowns.json: Node/NoSuchClass[0]: unknown class 'NoSuchClass'",
          "ccb/unknowns.json: Node/typo: unknown property 'postion'",
          "ccb/unknowns.json: Node/badValue: property 'position' wants [x, y]"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Drops the lines of the case before, which would otherwise add to the count below.
        LogGuard::clear();
        for (const char* line : c.lines) LogGuard::expect(line);
        Node* node = read(c.file);
        EXPECT_EQ(node != nullptr, c.givesNode);
        EXPECT_EQ(LogGuard::lines().size(), c.lines.size());
        // Checked inside the loop, so an expected line that never came is reported under the trace
        // of its own file.
        LogGuard::verify();
    }
}

TEST_F(LayoutReaderTest, UnknownPartsAreLeftOutAndTheRestIsRead) {
    LogGuard::expect("unknown class");
    LogGuard::expect("unknown property");
    LogGuard::expect("wants [x, y]");
    Node* root = read("unknowns");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 2u);  // the unknown class and its subtree are skipped
    // The misspelt key is ignored, and the correct position on the same node still counts.
    EXPECT_EQ(root->getChildByName("typo")->getPosition(), engine::Vec2(3, 4));
    // The bad position does not keep the scale on the same node from being read.
    EXPECT_EQ(root->getChildByName("badValue")->getScale(), 2.f);
}

TEST_F(LayoutReaderTest, StylesMergeUnderTheNodesOwnKeys) {
    // Styles that extend each other in a ring are stopped by a limit on the depth, which costs one
    // line and not the whole layout.
    LogGuard::expect("ccb/styled.json: Node/looped: styles extend each other too deep");
    LogGuard::expect("ccb/styled.json: Node/unstyled: unknown style 'noSuchStyle'");
    Node* root = read("styled");
    ASSERT_NE(root, nullptr);
    const engine::Color3B gold = engine::Color3B::hex(0xe2b552);
    Node* plain = root->getChildByName("plain");
    // This colour and the opacity below come from the style alone.
    EXPECT_EQ(plain->getColor(), gold);
    EXPECT_EQ(plain->getOpacity(), 200);
    Node* big = root->getChildByName("big");
    EXPECT_EQ(big->getColor(), gold);  // from the style the style extends
    EXPECT_EQ(big->getScale(), 2.f);
    EXPECT_EQ(big->getOpacity(), 100);  // the node's own key wins
    Node* both = root->getChildByName("both");
    EXPECT_EQ(both->getScaleX(), 1.f);
    EXPECT_EQ(both->getScaleY(), 3.f);
    // A style that does not exist leaves the node's own keys in force.
    EXPECT_EQ(root->getChildByName("unstyled")->getOpacity(), 7);
}

TEST_F(LayoutReaderTest, LoadedCallbackRunsOnceChildrenFirstAfterCustomKeys) {
    // TestUnit's onCustomProperty() returns false for this key, and that is what brings the line.
    LogGuard::expect("TestUnit/label: custom property 'bogus' is not read by class 'TestUnit'");
    auto* root = dynamic_cast<TestUnit*>(read("loaded_order"));
    ASSERT_NE(root, nullptr);
    // Children report before their parents, so A, the root, comes last.
    EXPECT_EQ(loadedOrder(), (std::vector<std::string>{"C", "B", "D", "A"}));
    ASSERT_NE(root->m_label, nullptr);
    // The cast is not checked at run time: it relies on the labelled node in the file being a
    // TestUnit.
    EXPECT_EQ(static_cast<TestUnit*>(root->m_label)->caption, "d");
}

TEST_F(LayoutReaderTest, NamesOfOneFileAreEquivalentAndAFreshReadBuildsAgain) {
    // The folder and the extension are added only where they are absent, so the three spellings
    // lead to one file and nothing is doubled.
    EXPECT_EQ(engine::LayoutReader::fileName("page_100"), "ccb/page_100.json");
    EXPECT_EQ(engine::LayoutReader::fileName("ccb/page_100"), "ccb/page_100.json");
    EXPECT_EQ(engine::LayoutReader::fileName("ccb/page_100.json"), "ccb/page_100.json");
    // Both trees are held for the comparison below. If the first were freed early, the second
    // could get the same address and look like the same node.
    engine::RefPtr<Node> first = read("unit_button");
    engine::RefPtr<Node> second = read("ccb/unit_button.json");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
}

}  // namespace
