/*
 * Builds the sample recipes and looks into the pictures and sounds that come out. Pictures are
 * judged by single pixels and by size, with tolerances in place of exact bytes, and sounds by
 * their header fields and length. Every test gets its own finished build from SetUp(), so the
 * bodies only read.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PackageFixture.h"
#include "SampleRecipes.h"

namespace packager_test {
namespace {

class PictureAndSound : public PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        write(recipes / "look.json", kLookRecipes);
        write(recipes / "effects.json", kEffectRecipes);
        build();
    }

    // Reads a little-endian number of up to four bytes, starting from its highest byte: 22 56 00
    // 00 in hex becomes 0x5622, which is 22050. The cast to unsigned char stops a byte from 0x80
    // upwards from spreading its sign over the bits above it.
    static uint32_t little(const std::string& bytes, size_t at, int count) {
        uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }
};

const packager::Colour kGold = *packager::Colour::parse("gold");
const packager::Colour kVermilion = *packager::Colour::parse("vermilion");

TEST_F(PictureAndSound, ButtonHasGoldRimAtItsEdgeAndRedLacquerInside) {
    auto btn = out / "ui/btn.png";
    // The rim's middle line, half-way down the left edge and the top edge.
    EXPECT_TRUE(near(pixel(btn, 1, 24), kGold, 0.15)) << "left rim";
    EXPECT_TRUE(near(pixel(btn, 60, 1), kGold, 0.25)) << "top rim";
    packager::Colour middle = pixel(btn, 60, 30);
    // The colour is added to the message because near() tells only yes or no.
    EXPECT_TRUE(near(middle, kVermilion, 0.12)) << middle.r << " " << middle.g << " " << middle.b;
    EXPECT_LT(pixel(btn, 0, 0).a, 0.1) << "rounded corner is clear";
}

TEST_F(PictureAndSound, DisabledButtonIsGrey) {
    packager::Colour middle = pixel(out / "ui/btn_off.png", 60, 30);
    // Grey is taken as three channels of nearly the same value; how light or dark it is stays
    // open.
    EXPECT_NEAR(middle.r, middle.g, 0.02);
    EXPECT_NEAR(middle.g, middle.b, 0.02);
    EXPECT_GT(middle.a, 0.99);
}

TEST_F(PictureAndSound, RimsTakeTheirQualityColour) {
    for (int quality = 1; quality <= 5; ++quality) {
        auto rim = out / ("ui/rim_" + std::to_string(quality) + ".png");
        EXPECT_TRUE(near(pixel(rim, 2, 20), packager::Colour::quality(quality), 0.2)) << quality;
        EXPECT_LT(pixel(rim, 20, 20).a, 0.01) << "a rim is open in the middle";
    }
    // A portrait carries its own quality's rim and an opaque ground.
    EXPECT_TRUE(near(pixel(out / "ui/face_7.png", 1, 24), packager::Colour::quality(5), 0.25));
    EXPECT_GT(pixel(out / "ui/face_8.png", 24, 24).a, 0.99);
}

TEST_F(PictureAndSound, DigitAtlasIsOneCellPerGlyph) {
    EXPECT_EQ(pictureSize(out / "font/digits.png"), std::make_pair(100, 16));
    // Every cell has some ink: no glyph fell back to nothing.
    for (int cell = 0; cell < 10; ++cell) {
        // Adds up the alpha of the cell's 10 x 16 pixels; cell 3, for one, covers x from 30 to 39.
        // The sum has to exceed the worth of three opaque pixels, so a few faint specks do not
        // count as a glyph.
        double ink = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = cell * 10; x < cell * 10 + 10; ++x) ink += pixel(out / "font/digits.png", x, y).a;
        }
        EXPECT_GT(ink, 3.0) << "cell " << cell;
    }
}

TEST_F(PictureAndSound, SoundsAreWavAndMp3OfTheirLength) {
    std::string wav = read(out / "sound/click.wav");
    // 44 bytes is the length of a plain WAV header, so the fixed offsets below can be read and
    // there is sound after it.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(little(wav, 24, 4), 22050u);
    // The data size at offset 40: 0.05 s at 22050 samples a second is 1102.5, cut to 1102 samples,
    // and at two bytes each that makes 2204 bytes.
    EXPECT_EQ(little(wav, 40, 4), static_cast<uint32_t>(0.05 * 22050) * 2);

    std::string mp3 = read(out / "sound/tune.mp3");
    ASSERT_GT(mp3.size(), 1000u);
    // An MPEG frame opens with eleven set bits: the whole first byte and the top three of the
    // second. A file that opened with a tag would fail here.
    EXPECT_EQ(static_cast<unsigned char>(mp3[0]), 0xff);
    EXPECT_EQ(static_cast<unsigned char>(mp3[1]) & 0xe0, 0xe0) << "starts with an MPEG frame";
    // Eight half-beat steps at 120 beats a minute last two seconds; at 64 kbit/s that is about 16 kB.
    EXPECT_NEAR(static_cast<double>(mp3.size()), 16000.0, 2500.0);
}

}  // namespace
}  // namespace packager_test
