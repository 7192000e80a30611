/*
 * Checks that the engine's node kinds take their properties from a JSON layout. The fixture writes
 * small pictures, a sprite sheet and a particle file into a scratch package. Each test passes a
 * list of children to readChildren(), which wraps them in a root, writes them out as a layout and
 * loads it. child() then finds a node by name and checks its class, and the test compares its
 * getters with the keys in the JSON. The last test feeds in bad keys and counts the log lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogGuard.h"
#include "RenderFixture.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/LayerGradient.h"
#include "engine/LayoutReader.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextMenu.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Size;
using engine::Vec2;
using testing_support::LogGuard;

constexpr Color4B kRed{255, 0, 0, 255};

/// Every engine kind read from a layout of the scratch package, with real pictures.
class LayoutKinds : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        writePicture("ui/bar.png", 40, 10, kRed);
        writePicture("ui/frame.png", 30, 30, kRed);
        writePicture("ui/digits.png", 100, 20, kRed);  // ten cells of 10 × 20
        // The sheet holds one frame, the 12 × 8 units at a corner of frame.png. Its source size
        // equals the frame's size, so nothing was trimmed. The sheet names its texture relative to
        // its own folder, while the particle file below uses a path from the package root.
        writeFile("ui/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>star.png</key><dict><key>frame</key><string>{{0,0},{12,8}}</string><key>offset</key><string>{0,0}</string>
   <key>rotated</key><false/><key>sourceSize</key><string>{12,8}</string></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>frame.png</string></dict>
</dict></plist>)");
        writeFile("fx/spark.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>maxParticles</key><integer>10</integer><key>particleLifespan</key><real>1</real>
 <key>textureFileName</key><string>ui/bar.png</string>
</dict></plist>)");
        // The layouts name the frame star.png but not the sheet it is in, so the sheet has to be
        // in the cache before a layout is read.
        ASSERT_TRUE(engine::SpriteFrameCache::get().addSpriteFramesWithFile("ui/sheet.plist"));
    }

    /// Reads a layout whose root is a Node with the given children.
    Node* readChildren(const std::string& children) {
        // The same file is written over on each call, so a test sees the children it passed last.
        writeFile("ccb/kinds.json", R"({ "class": "Node", "children": [)" + children + "] }");
        return engine::LayoutReader::load("kinds");
    }
    // A null root and a missing child both end as a null pointer and one failed expectation that
    // names the child. That expectation does not stop the test, so callers assert on the result
    // before they use it.
    template <class T>
    T* child(Node* root, const std::string& name) {
        auto* n = dynamic_cast<T*>(root ? root->getChildByName(name) : nullptr);
        EXPECT_NE(n, nullptr) << name << " is not of the class wanted";
        return n;
    }
};

TEST_F(LayoutKinds, PicturesColourLayersAndBarsTakeTheirKeys) {
    Node* root = readChildren(R"(
      { "class": "Sprite", "name": "pic", "file": "ui/frame.png", "flipX": true, "blend": "additive" },
      { "class": "Sprite", "name": "star", "frame": "star.png", "flipY": true },
      { "class": "Scale9Sprite", "name": "panel", "file": "ui/frame.png", "insets": [10, 10, 10, 10],
        "size": [200, 90] },
      { "class": "LayerColor", "name": "cover", "color": "#102030", "opacity": 128, "size": [100, 50] },
      { "class": "LayerGradient", "name": "fade", "startColor": "#ff000080", "endColor": [0, 0, 255],
        "vector": [1, 0] },
      { "class": "ProgressTimer", "name": "bar", "file": "ui/bar.png", "percentage": 40, "midpoint": [0, 0.5],
        "barChangeRate": [1, 0] },
      { "class": "ParticleSystem", "name": "sparks", "file": "fx/spark.plist" }
    )");
    ASSERT_NE(root, nullptr);
    auto* pic = child<engine::Sprite>(root, "pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(pic->hasPicture());
    // The layout gives no size, so the sprite takes that of its picture.
    EXPECT_EQ(pic->getContentSize(), Size(30, 30));
    EXPECT_TRUE(pic->isFlipX());
    EXPECT_EQ(pic->getBlendMode(), engine::BlendMode::Additive);

    auto* star = child<engine::Sprite>(root, "star");
    ASSERT_NE(star, nullptr);
    // The sprite must hold the very frame of the cache, not a copy with the same values.
    EXPECT_EQ(star->getSpriteFrame(), engine::SpriteFrameCache::get().getSpriteFrame("star.png"));
    EXPECT_EQ(star->getContentSize(), Size(12, 8));
    EXPECT_TRUE(star->isFlipY());

    auto* panel = child<engine::Scale9Sprite>(root, "panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasPicture());
    // The stretched middle is 10 × 10 at (10, 10) in the 30 × 30 picture, which leaves a border of
    // 10 on each side that keeps its thickness.
    EXPECT_EQ(panel->getCapInsets(), engine::Rect(10, 10, 10, 10));
    EXPECT_EQ(panel->getPreferredSize(), Size(200, 90));  // the explicit size wins over the picture's

    auto* cover = child<engine::LayerColor>(root, "cover");
    ASSERT_NE(cover, nullptr);
    // The outer parentheses are needed: without them the preprocessor would take the commas inside
    // the braces as separators of the macro's arguments.
    EXPECT_EQ(cover->getColor(), (Color3B{0x10, 0x20, 0x30}));
    EXPECT_EQ(cover->getOpacity(), 128);
    EXPECT_EQ(cover->getContentSize(), Size(100, 50));

    auto* fade = child<engine::LayerGradient>(root, "fade");
    ASSERT_NE(fade, nullptr);
    // The last two of eight hex digits are the alpha: 0x80 is 128. The end colour is written as
    // three numbers and gets the full alpha of 255.
    EXPECT_EQ(fade->getStartColor(), Color4B(255, 0, 0, 128));
    EXPECT_EQ(fade->getEndColor(), Color4B(0, 0, 255, 255));
    EXPECT_EQ(fade->getVector(), Vec2(1, 0));

    auto* bar = child<engine::ProgressTimer>(root, "bar");
    ASSERT_NE(bar, nullptr);
    // The bar draws through a sprite made from its "file" key, so that sprite is checked before
    // the picture in it.
    ASSERT_NE(bar->getSprite(), nullptr);
    EXPECT_TRUE(bar->getSprite()->hasPicture());
    EXPECT_FLOAT_EQ(bar->getPercentage(), 40);
    // A midpoint at x = 0 ties the bar to its left edge, and the change rate of (1, 0) lets the
    // percentage act on the width alone.
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(bar->shownRect().size.width, 16);  // 40 % of 40 units

    auto* sparks = child<engine::ParticleSystem>(root, "sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->isLoaded());
    // The number stands in the particle file and not in the layout, so it shows that the file was
    // really read.
    EXPECT_EQ(sparks->getTotalParticles(), 10);
}

TEST_F(LayoutKinds, TextKindsTakeTheirKeys) {
    Node* root = readChildren(R"(
      { "class": "Label", "name": "title", "text": "许愿井", "fontSize": 26, "dimensions": [200, 0],
        "align": "center", "valign": "bottom", "color": "#e2b552",
        "stroke": { "color": "#2b1a12", "width": 2 }, "shadow": { "offset": [1, -1] } },
      { "class": "LabelAtlas", "name": "gold", "file": "ui/digits.png", "itemSize": [10, 20], "startChar": "0",
        "text": "907" },
      { "class": "EditBox", "name": "account", "size": [300, 50], "background": "ui/frame.png", "hint": "账号",
        "fontSize": 18, "maxLength": 12, "password": true, "touchPriority": -130 },
      { "class": "TextMenu", "name": "menu", "items": ["开始", "设置"], "touchPriority": -5 }
    )");
    ASSERT_NE(root, nullptr);
    auto* title = child<engine::Label>(root, "title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "许愿井");
    EXPECT_FLOAT_EQ(title->getFontSize(), 26);
    EXPECT_EQ(title->getDimensions(), Size(200, 0));
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_EQ(title->getVerticalAlignment(), engine::TextVAlignment::Bottom);
    EXPECT_EQ(title->getColor(), (Color3B{0xe2, 0xb5, 0x52}));
    EXPECT_TRUE(title->hasStroke());
    // Measured at once, in the font size of the file: one line of three glyphs in a 200 box.
    ASSERT_EQ(title->getLines().size(), 1u);
    // The fixed width of the box counts here, not the text: three glyphs at size 26 cover only
    // about 78 units.
    EXPECT_EQ(title->getContentSize().width, 200);
    EXPECT_GT(title->getContentSize().height, 26 * 0.9f);

    auto* gold = child<engine::LabelAtlas>(root, "gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getString(), "907");
    // A cell is the character's distance from startChar, so '9' counted from '0' is cell 9.
    EXPECT_EQ(gold->cells(), (std::vector<int>{9, 0, 7}));
    // Three cells of 10 × 20 side by side.
    EXPECT_EQ(gold->getContentSize(), Size(30, 20));

    auto* account = child<engine::EditBox>(root, "account");
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account->getBackground(), nullptr);
    // The 30 × 30 picture is stretched to the size of the edit box.
    EXPECT_EQ(account->getBackground()->getContentSize(), Size(300, 50));
    EXPECT_EQ(account->getPlaceHolder(), "账号");
    EXPECT_FLOAT_EQ(account->getTextLabel()->getFontSize(), 18);
    EXPECT_EQ(account->getMaxLength(), 12);
    EXPECT_TRUE(account->isPasswordMode());
    EXPECT_EQ(account->getTouchPriority(), -130);

    auto* menu = child<engine::TextMenu>(root, "menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->itemCount(), 2);
    // Items keep the order of the file and are counted from 0.
    EXPECT_EQ(menu->getItem(1)->getString(), "设置");
    EXPECT_EQ(menu->getTouchPriority(), -5);
}

TEST_F(LayoutKinds, ScrollViewChildrenGoIntoTheContainer) {
    Node* root = readChildren(R"(
      { "class": "ScrollView", "name": "list", "viewSize": [440, 560], "size": [440, 1200],
        "direction": "vertical", "bounce": false,
        "children": [ { "class": "Sprite", "name": "row", "file": "ui/bar.png" } ] }
    )");
    ASSERT_NE(root, nullptr);
    auto* list = child<engine::ScrollView>(root, "list");
    ASSERT_NE(list, nullptr);
    // "viewSize" is the visible window and "size" the content that moves behind it, here 1200 -
    // 560 = 640 units taller than the window.
    EXPECT_EQ(list->getViewSize(), Size(440, 560));
    EXPECT_EQ(list->getContentSize(), Size(440, 1200));
    EXPECT_EQ(list->getDirection(), engine::ScrollDirection::Vertical);
    EXPECT_FALSE(list->isBounceable());
    // The row is looked up in the container, because that is what moves when the list scrolls. A
    // child added to the view itself would stand still.
    ASSERT_NE(list->getContainer()->getChildByName("row"), nullptr);
}

TEST_F(LayoutKinds, EachBadKeyWritesOneLineAndTheRestIsRead) {
    // One line per fault, naming the file and the node.
    LogGuard::expect("ccb/kinds.json: Node/Label[0]: unknown property 'fontColour'; ignored");
    // The expected texts give only the start of a message where the list of accepted values would
    // follow.
    LogGuard::expect("ccb/kinds.json: Node/Label[0]: property 'align' wants");
    LogGuard::expect("ccb/kinds.json: Node/Sprite[1]: property 'text' does not apply to class 'Sprite'");
    LogGuard::expect("ccb/kinds.json: Node/Sprite[1]: property 'blend' wants");
    Node* root = readChildren(R"(
      { "class": "Label", "name": "a", "text": "好", "fontColour": "#ffffff", "align": "middle" },
      { "class": "Sprite", "name": "b", "file": "ui/frame.png", "text": "x", "blend": "screen" }
    )");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(child<engine::Label>(root, "a")->getString(), "好");
    // A value that is not understood leaves the property at its default and does not stop the
    // node's other keys.
    EXPECT_EQ(child<engine::Label>(root, "a")->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_TRUE(child<engine::Sprite>(root, "b")->hasPicture());
    // The expectations show that each line was written; the count shows that no fault of this file
    // was told twice and that no further one was found.
    int faults = 0;
    for (const auto& line : LogGuard::lines())
        if (line.find("ccb/kinds.json") != std::string::npos) ++faults;
    EXPECT_EQ(faults, 4);
}

}  // namespace
