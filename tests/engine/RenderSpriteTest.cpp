// Sprites, pictures and sheets drawn by the real renderer, checked by their pixels.

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "LogGuard.h"
#include "RenderFixture.h"
#include "engine/Director.h"
#include "engine/FrameVariants.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

using engine::Color4B;
using engine::Vec2;
using testing_support::near;

namespace {
constexpr Color4B kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kBlack{0, 0, 0};

/// w × h, the left half `left` and the right half `right`.
engine::Image halves(int w, int h, Color4B left, Color4B right) {
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, x < w / 2 ? left : right);
    return img;
}

class RenderSprite : public testing_support::RenderFixture {};
}  // namespace

TEST_F(RenderSprite, ShowsItsColourInsideAndLetsTheGroundThroughOutside) {
    // The right half of the picture is transparent: the blue ground shows there.
    auto* ground = engine::LayerColor::create(kBlue);
    scene()->addChild(ground);
    auto* s = engine::Sprite::create(writePicture("half.png", halves(40, 20, kRed, {0, 0, 0, 0})));
    ASSERT_TRUE(s->hasPicture());
    EXPECT_EQ(s->getContentSize(), engine::Size(40, 20));
    s->setPosition(240, 400);
    scene()->addChild(s);
    auto img = frame();
    EXPECT_TRUE(near(pixelAt(img, {230, 400}), kRed));
    EXPECT_TRUE(near(pixelAt(img, {250, 400}), kBlue));
    EXPECT_TRUE(near(pixelAt(img, {200, 400}), kBlue));

    s->setColor({255, 255, 255});
    // White leaves the colours as they are, so opacity alone acts: 128 / 255 is about half, which
    // gives 128 of red and leaves 127 of the blue ground.
    s->setOpacity(128);
    img = frame();
    EXPECT_TRUE(near(pixelAt(img, {230, 400}), {128, 0, 127}, 4));
}

TEST_F(RenderSprite, RotationFlipAndNegativeScaleMoveThePixels) {
    auto* s = engine::Sprite::create(writePicture("rg.png", halves(40, 20, kRed, kGreen)));
    s->setPosition(240, 400);
    scene()->addChild(s);
    struct Case {
        const char* what;
        // Degrees, clockwise. A quarter turn carries the left half to the top, so red goes from
        // (230, 400) to (240, 410); 450 is 360 + 90 and must look the same.
        float rotation, scaleX;
        bool flipX;
        Vec2 redAt, greenAt;
    } cases[] = {
        {"plain", 0, 1, false, {230, 400}, {250, 400}},
        {"flipped", 0, 1, true, {250, 400}, {230, 400}},
        {"mirrored by scale", 0, -1, false, {250, 400}, {230, 400}},
        {"turned a quarter clockwise", 90, 1, false, {240, 410}, {240, 390}},
        {"turned beyond a full turn", 450, 1, false, {240, 410}, {240, 390}},
    };
    // One sprite serves the whole table, so each case sets all three values; a skipped one would
    // carry over from the case before.
    for (const Case& c : cases) {
        s->setRotation(c.rotation);
        s->setScaleX(c.scaleX);
        s->setFlipX(c.flipX);
        const auto img = frame();
        EXPECT_TRUE(near(pixelAt(img, c.redAt), kRed)) << c.what;
        EXPECT_TRUE(near(pixelAt(img, c.greenAt), kGreen)) << c.what;
    }
}

TEST_F(RenderSprite, ShowAllMapsDesignUnitsWithLetterboxBars) {
    // The smaller of 1600 / 800 = 2 and 1000 / 480 ≈ 2.08 is taken, so the design is 960 pixels
    // wide and 40 are left for the two bars.
    open(1000, 1600);                                             // scale 2, bars of 20 pixels left and right
    auto* layer = engine::LayerColor::create(kGreen, 960, 1600);  // wider than the design
    // Reaches from -240 to 720 across, past both sides of the design, so a renderer that did not
    // cut it off would paint the bars green.
    layer->setPosition(-240, -400);
    scene()->addChild(layer);
    auto* s = engine::Sprite::create(writePicture("red.png", 10, 10, kRed));
    s->setAnchorPoint({0, 0});
    scene()->addChild(s);
    const auto img = frame();
    // From here on the image is read in raw window pixels, with y counted down from the top, not
    // in design units as with pixelAt.
    ASSERT_EQ(img.width(), 1000);
    EXPECT_TRUE(near(img.at(10, 800), kBlack));  // the bar stays black
    EXPECT_TRUE(near(img.at(990, 800), kBlack));
    EXPECT_TRUE(near(img.at(30, 800), kGreen));
    EXPECT_TRUE(near(img.at(21, 1598), kRed));  // design (0, 0) is the bar's inner corner
    EXPECT_TRUE(near(img.at(38, 1582), kRed));  // 10 units are 20 pixels
    // Design (11, 11), just past the square's 10 units: (42 - 20) / 2 and (1600 - 1578) / 2.
    EXPECT_TRUE(near(img.at(42, 1578), kGreen));
}

TEST_F(RenderSprite, AMissingPictureLogsOnceAndDrawsNothing) {
    testing_support::LogGuard::expect("nothing.png");
    auto* a = engine::Sprite::create("nothing.png");
    auto* b = engine::Sprite::create("nothing.png");  // no second line
    // A missing picture still gives a sprite, one that can be placed and added to a scene;
    // hasPicture tells whether there is anything to draw.
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->hasPicture());
    a->setPosition(240, 400);
    scene()->addChild(a);
    EXPECT_TRUE(near(pixelAt(frame(), {240, 400}), kBlack));
    EXPECT_FALSE(engine::TextureCache::get().exists("nothing.png"));

    testing_support::LogGuard::expect("/no/such/dir/x.png");
    // The cache itself answers a failed load with null, unlike Sprite::create.
    EXPECT_EQ(engine::TextureCache::get().addImage("/no/such/dir/x.png"), nullptr);
}

TEST_F(RenderSprite, LoadsJpegAndAbsolutePaths) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 0, 0, 255, 255));
    // An absolute path, which the sprite is created from; the cache is later asked for the bare
    // file name and finds it in the package directory.
    const auto jpg = (packageDir() / "blue.jpg").string();
    ASSERT_EQ(IMG_SaveJPG(surf, jpg.c_str(), 95), 0);
    SDL_FreeSurface(surf);
    auto* s = engine::Sprite::create(jpg);
    ASSERT_TRUE(s->hasPicture());
    s->setPosition(240, 400);
    scene()->addChild(s);
    // JPEG is lossy, so the blue may be a little off.
    EXPECT_TRUE(near(pixelAt(frame(), {240, 400}), kBlue, 8));
    EXPECT_EQ(engine::TextureCache::get().addImage("blue.jpg")->pixelsWide(), 16);
}

TEST_F(RenderSprite, SheetFramesDrawIncludingRotatedAndTrimmedOnes) {
    // 64 × 32: "a" is the red left square; "b" is stored turned at x 32..48, blue above yellow.
    engine::Image sheet(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) sheet.set(x, y, x < 32 ? kRed : (y < 16 ? kBlue : kYellow));
    // The sheet names its picture as plain sheet.png, which is therefore looked up beside the
    // plist in ui/.
    writePicture("ui/sheet.png", sheet);
    // A frame's size is given unturned: b is 32 × 16 but takes up 16 × 32 pixels of the sheet from
    // (32, 0). Drawing turns it back, so the stored top, blue, ends up on the left.
    writeFile("ui/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>a.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string><key>offset</key><string>{2,-2}</string>
   <key>rotated</key><false/><key>sourceSize</key><string>{40,40}</string></dict>
  <key>b.png</key><dict><key>frame</key><string>{{32,0},{32,16}}</string><key>offset</key><string>{0,0}</string>
   <key>rotated</key><true/><key>sourceSize</key><string>{32,16}</string></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
    auto& cache = engine::SpriteFrameCache::get();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/sheet.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/sheet.plist"));  // a second user

    auto* a = engine::Sprite::createWithSpriteFrameName("a.png");
    EXPECT_EQ(a->getContentSize(), engine::Size(40, 40));
    a->setAnchorPoint({0, 0});
    // Of the 40 × 40 source size, the trimmed 32 × 32 leaves margins of 4, then the offset (2, -2)
    // shifts it: x starts at 100 + 4 + 2, y at 100 + 4 - 2.
    a->setPosition(100, 100);  // the picture covers x 106..138, y 102..134
    auto* b = engine::Sprite::createWithSpriteFrameName("b.png");
    EXPECT_EQ(b->getContentSize(), engine::Size(32, 16));
    b->setPosition(300, 400);
    scene()->addChild(a);
    scene()->addChild(b);
    const auto img = frame();
    EXPECT_TRUE(near(pixelAt(img, {104, 120}), kBlack));
    EXPECT_TRUE(near(pixelAt(img, {108, 120}), kRed));
    EXPECT_TRUE(near(pixelAt(img, {120, 101}), kBlack));
    EXPECT_TRUE(near(pixelAt(img, {120, 104}), kRed));
    EXPECT_TRUE(near(pixelAt(img, {292, 400}), kBlue));
    EXPECT_TRUE(near(pixelAt(img, {308, 400}), kYellow));

    // The sheet was added twice, so one removal leaves its frames in the cache and the second
    // takes them out.
    cache.removeSpriteFramesFromFile("ui/sheet.plist");
    EXPECT_NE(cache.getSpriteFrame("a.png"), nullptr);
    cache.removeSpriteFramesFromFile("ui/sheet.plist");
    EXPECT_EQ(cache.getSpriteFrame("a.png"), nullptr);
    EXPECT_FALSE(cache.hasSheet("ui/sheet.plist"));
    EXPECT_TRUE(a->hasPicture());  // a shown frame stays alive

    testing_support::LogGuard::expect("ui/none.plist");
    EXPECT_FALSE(cache.addSpriteFramesWithFile("ui/none.plist"));
}

TEST_F(RenderSprite, ASheetLoadedAgainShowsItsFileAsItIsNow) {
    // A freed sheet's pixels and frames are kept for the next time it is loaded, but not past a
    // rewrite of its picture or of the sheet itself.
    auto writeSheet = [&](const char* frameName) {
        // The text goes through fmt, so a literal brace is written twice; the single pair is where
        // the frame name goes in.
        writeFile("ui/again.plist", fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>{}</key><dict><key>frame</key><string>{{{{0,0}},{{32,32}}}}</string><key>offset</key><string>{{0,0}}</string>
   <key>rotated</key><false/><key>sourceSize</key><string>{{32,32}}</string></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>again.png</string></dict>
</dict></plist>)",
                                                frameName));
    };
    auto& cache = engine::SpriteFrameCache::get();
    auto shown = [&](const char* frameName) {
        EXPECT_TRUE(cache.addSpriteFramesWithFile("ui/again.plist"));
        auto* s = engine::Sprite::createWithSpriteFrameName(frameName);
        s->setPosition(240, 400);
        scene()->addChild(s);
        const Color4B c = pixelAt(frame(), {240, 400});
        s->removeFromParent();
        // The sprite has to be gone before the sheet is removed, or it would keep frame and
        // texture alive and the next call would not test a freed sheet. Draining the pool drops
        // references still waiting there.
        engine::AutoreleasePool::current().drain();
        cache.removeSpriteFramesFromFile("ui/again.plist");
        return c;
    };
    writeSheet("sq.png");
    writePicture("ui/again.png", 32, 32, kRed);
    EXPECT_TRUE(near(shown("sq.png"), kRed));
    EXPECT_TRUE(near(shown("sq.png"), kRed));
    writePicture("ui/again.png", 48, 32, kBlue);
    EXPECT_TRUE(near(shown("sq.png"), kBlue));
    writeSheet("square.png");  // a name of another length: the sheet's size tells the rewrite
    EXPECT_TRUE(near(shown("square.png"), kBlue));
}

TEST_F(RenderSprite, GreyAndBrightFramesChangeThePixels) {
    writePicture("tone.png", 8, 8, {200, 100, 50});
    engine::SpriteFrame* grey = engine::greyFrameOf("tone.png");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey, engine::greyFrameOf("tone.png"));  // made once
    // 59.8 + 58.7 + 5.7 = 124.2, cut to 124; the tolerance of 1 lets the engine round differently.
    const int l = int(200 * 0.299f + 100 * 0.587f + 50 * 0.114f);
    EXPECT_TRUE(near(grey->getTexture()->readPixels().at(4, 4), Color4B(l, l, l), 1));

    auto* s = engine::Sprite::createWithSpriteFrame(engine::brightFrameOf("tone.png"));
    s->setPosition(240, 400);
    scene()->addChild(s);
    // Each channel is raised by a fifth: 200 to 240, 100 to 120, 50 to 60.
    EXPECT_TRUE(near(pixelAt(frame(), {240, 400}), {240, 120, 60}, 2));

    testing_support::LogGuard::expect("gone.png");
    EXPECT_EQ(engine::greyFrameOf("gone.png"), nullptr);
}

TEST(Texture, CountsLiveTexturesAndKeepsPixelsWithoutADevice) {
    // Other textures may be alive already, so the test compares with this starting count, not with
    // zero.
    const auto before = engine::Texture::liveTextures();
    engine::Image img(4, 2);
    img.set(3, 1, {1, 2, 3, 4});
    {
        engine::RefPtr<engine::Texture> t = engine::Texture::createFromImage(img);
        EXPECT_EQ(engine::Texture::liveTextures(), before + 1);
        EXPECT_EQ(t->readPixels().at(3, 1), Color4B(1, 2, 3, 4));
        // Drops the pool's reference inside the block, so that t is the last owner and its end
        // frees the texture.
        engine::AutoreleasePool::current().drain();
    }
    EXPECT_EQ(engine::Texture::liveTextures(), before);
}
