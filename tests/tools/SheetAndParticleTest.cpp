/*
 * Builds the effects sample and reads the resulting plists back as XML, to check a sprite sheet
 * and a particle emitter against their pictures. SetUp writes the recipe file and builds, so a
 * test starts with finished output and only reads it. valueOf walks the key and value pairs of a
 * plist dictionary and parseRect turns the brace notation into numbers; the tests chain the two to
 * reach a frame's place in the texture.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <set>

#include "PackageFixture.h"
#include "SampleRecipes.h"

namespace packager_test {
namespace {

// A place and size in pixels. The zeros matter: text that parseRect can't read leaves them
// standing, so a missing entry shows up as an empty rectangle.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// Reads "{{x,y},{w,h}}" or "{w,h}" (then x and y stay 0).
Rect parseRect(const std::string& text) {
    Rect r;
    // On "{24,24}" the first format stops at its second brace with nothing converted, so the
    // second format gets its turn. On "{{2,3},{24,24}}" all four numbers are read and the function
    // returns here.
    if (std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) == 4) return r;
    std::sscanf(text.c_str(), "{%d,%d}", &r.w, &r.h);
    return r;
}

/// The value node that follows <key>name</key> in a plist dictionary.
pugi::xml_node valueOf(const pugi::xml_node& dict, const std::string& name) {
    // A plist dictionary is a flat row of siblings, key, value, key, value, so the value is
    // whatever node comes right after the matching key. The first match wins.
    for (auto key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (name == key.text().get()) return key.next_sibling();
    }
    // An empty pugixml node can still be queried and gives empty text, so nested lookups on a
    // missing key end in a failed check and not in a crash.
    return {};
}

class SheetAndParticle : public PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        // The recipe has to be in place before build() runs, and the recipes path is used only
        // after the base SetUp.
        write(recipes / "effects.json", kEffectRecipes);
        build();
    }
};

TEST_F(SheetAndParticle, SheetPlistListsEveryFrameInsideItsTexture) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((out / "fx/sheet.plist").c_str()));
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node metadata = valueOf(root, "metadata");
    EXPECT_EQ(valueOf(metadata, "format").text().as_int(), 2);
    EXPECT_STREQ(valueOf(metadata, "textureFileName").text().get(), "sheet.png");
    Rect texture = parseRect(valueOf(metadata, "size").text().get());
    // The size the plist states must be that of the real picture, since the bounds checks below
    // rely on it.
    EXPECT_EQ(pictureSize(out / "fx/sheet.png"), std::make_pair(texture.w, texture.h));

    std::set<std::string> names;
    std::vector<Rect> rects;
    pugi::xml_node frames = valueOf(root, "frames");
    for (auto key = frames.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node frame = key.next_sibling("dict");
        Rect r = parseRect(valueOf(frame, "frame").text().get());
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        // x + w is one past the last column, so it may equal the texture width but not exceed it.
        EXPECT_LE(r.x + r.w, texture.w) << key.text().get();
        EXPECT_LE(r.y + r.h, texture.h) << key.text().get();
        Rect source = parseRect(valueOf(frame, "sourceSize").text().get());
        // Equal sizes mean that a frame keeps its full source size in the sheet, with no trimmed
        // border.
        EXPECT_EQ(source.w, r.w);
        EXPECT_EQ(source.h, r.h);
        // A plist boolean is an empty element whose name is the value, so the name is compared and
        // not the text.
        EXPECT_STREQ(valueOf(frame, "rotated").name(), "false");
        for (const auto& other : rects) {
            // Two frames are apart when one ends at or before the other's start on either axis.
            // Touching edges pass: a frame at x 32 next to one at x 0 with width 32 gives 32 >=
            // 32.
            bool apart =
                r.x >= other.x + other.w || other.x >= r.x + r.w || r.y >= other.y + other.h || other.y >= r.y + r.h;
            EXPECT_TRUE(apart) << key.text().get() << " overlaps another frame";
        }
        // Added after the comparison, so a frame is never held against itself, while each pair is
        // still compared once.
        rects.push_back(r);
        names.insert(key.text().get());
    }
    EXPECT_EQ(names, (std::set<std::string>{"bar.png", "spin_0001.png", "spin_0002.png", "spin_0003.png",
                                            "spin_0004.png", "star.png"}));
}

TEST_F(SheetAndParticle, SheetFramePixelsSitAtTheirRect) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((out / "fx/sheet.plist").c_str()));
    pugi::xml_node frames = valueOf(doc.child("plist").child("dict"), "frames");
    Rect star = parseRect(valueOf(valueOf(frames, "star.png"), "frame").text().get());
    // A missing star would parse as an empty rectangle and the pixels below would be read from the
    // sheet's corner, so the width from the recipe is required first.
    ASSERT_EQ(star.w, 24);
    // The middle of the star is gold and opaque; the corner of its cell is clear.
    packager::Colour middle = pixel(out / "fx/sheet.png", star.x + star.w / 2, star.y + star.h / 2);
    EXPECT_GT(middle.a, 0.95);
    // Gold has far more red than blue; the margin of 0.3 rules out white and grey, which an
    // opacity check alone would let through.
    EXPECT_GT(middle.r, middle.b + 0.3);
    EXPECT_LT(pixel(out / "fx/sheet.png", star.x, star.y).a, 0.05);
}

TEST_F(SheetAndParticle, ParticlePlistHasEveryEmitterKeyAndItsTexture) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((out / "fx/spark.plist").c_str()));
    pugi::xml_node dict = doc.child("plist").child("dict");
    for (const char* key : {"angle",
                            "angleVariance",
                            "blendFuncDestination",
                            "blendFuncSource",
                            "duration",
                            "emitterType",
                            "finishColorAlpha",
                            "finishColorBlue",
                            "finishColorGreen",
                            "finishColorRed",
                            "finishColorVarianceAlpha",
                            "finishParticleSize",
                            "finishParticleSizeVariance",
                            "gravityx",
                            "gravityy",
                            "maxParticles",
                            "maxRadius",
                            "maxRadiusVariance",
                            "minRadius",
                            "particleLifespan",
                            "particleLifespanVariance",
                            "radialAccelVariance",
                            "radialAcceleration",
                            "rotatePerSecond",
                            "rotatePerSecondVariance",
                            "rotationEnd",
                            "rotationEndVariance",
                            "rotationStart",
                            "rotationStartVariance",
                            "sourcePositionVariancex",
                            "sourcePositionVariancey",
                            "sourcePositionx",
                            "sourcePositiony",
                            "speed",
                            "speedVariance",
                            "startColorAlpha",
                            "startColorBlue",
                            "startColorGreen",
                            "startColorRed",
                            "startColorVarianceAlpha",
                            "startParticleSize",
                            "startParticleSizeVariance",
                            "tangentialAccelVariance",
                            "tangentialAcceleration",
                            "textureFileName"}) {
        // Only the presence of the key and of a node after it is tested here; a few of the values
        // follow below.
        EXPECT_TRUE(valueOf(dict, key)) << key;
    }
    // The element's name carries the plist type, so this tells an integer from a real or a string
    // with the same digits.
    EXPECT_STREQ(valueOf(dict, "maxParticles").name(), "integer");
    EXPECT_EQ(valueOf(dict, "maxParticles").text().as_int(), 30);
    EXPECT_DOUBLE_EQ(valueOf(dict, "particleLifespan").text().as_double(), 0.8);
    // The recipe's additive blend has to come out as destination factor 1.
    EXPECT_EQ(valueOf(dict, "blendFuncDestination").text().as_int(), 1);
    std::string texture = valueOf(dict, "textureFileName").text().get();
    EXPECT_EQ(texture, "spark.png");
    // The texture name has no folder in it and is looked up beside the plist, here as
    // fx/spark.png.
    EXPECT_EQ(pictureSize(out / "fx" / texture), std::make_pair(32, 32));
}

}  // namespace
}  // namespace packager_test
