/*
 * Turns numbers into text whose characters pick cells of a digit strip, then builds a label from
 * that text and the strip's picture. The public builders differ in the text they compose and the
 * strip they name, and they all end in the numberAtlas overload that takes a picture and a glyph
 * count. The sign, percent and slash are ordinary characters following '9', so text and strip must
 * agree on what each cell holds.
 */
#include "frame/CCLabelAtlasUtil.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/LabelAtlas.h"
#include "engine/Texture.h"

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
}  // namespace

// 5 gives ":5", -5 gives ";5" and 0 gives ";0"; the sign characters select strip cells and are not
// meant to be read as text.
std::string CCLabelAtlasUtil::signedText(int n) {
    // Widened, so that the most negative number has a magnitude too.
    const std::int64_t wide = n;
    return n > 0 ? fmt::format("{}{}", kPlus, wide) : fmt::format("{}{}", kMinus, -wide);
}

// 3725 gives "1:2:5". The colon here is the separator on the time strip, while the same character
// is the plus sign on the number strips.
std::string CCLabelAtlasUtil::timeText(int seconds) {
    const int s = std::max(0, seconds);
    return fmt::format("{}:{}:{}", s / kSecondsPerHour, s % kSecondsPerHour / kSecondsPerMinute, s % kSecondsPerMinute);
}

engine::LabelAtlas* CCLabelAtlasUtil::numberAtlas(const char* text, const char* picture, int glyphs, float h) {
    engine::Texture* tex = picture ? engine::TextureCache::get().addImage(picture) : nullptr;
    // The strip is one row of equal cells, so a picture 140 pixels wide with 14 glyphs has cells
    // of 10. Without a texture or a positive glyph count the cell falls back to 1, which also
    // avoids dividing by zero.
    const int width = tex && glyphs > 0 ? std::max(1, tex->pixelsWide() / glyphs) : 1;
    const int height = tex ? std::max(1, tex->pixelsHigh()) : 1;
    engine::LabelAtlas* label = engine::LabelAtlas::createWithTexture(text ? text : "", tex, width, height);
    label->setAnchorPoint({0.5f, 0.5f});
    const float glyphHeight = tex ? tex->contentSize().height : 0;
    // The scale uses the content height, not the pixel height that cuts the cells; with no texture
    // the label stays unscaled.
    if (h > 0 && glyphHeight > 0) label->setScale(h / glyphHeight);
    return label;
}

engine::LabelAtlas* CCLabelAtlasUtil::numberAtlas(int n, const char* picture, int glyphs, float h) {
    return numberAtlas(signedText(n).c_str(), picture, glyphs, h);
}

engine::LabelAtlas* CCLabelAtlasUtil::numberAtlas(int n, float h) { return numberAtlas(n, kNumber, kNumberGlyphs, h); }

// Zero takes the loss strip, matching the minus that signedText gives it.
engine::LabelAtlas* CCLabelAtlasUtil::deltaAtlas(int n, float h) {
    return numberAtlas(n, n > 0 ? kNumberAdd : kNumberMinus, kNumberGlyphs, h);
}

engine::LabelAtlas* CCLabelAtlasUtil::unitAtlas(const std::string& text, float h) {
    return numberAtlas(text.c_str(), kNumber, kNumberGlyphs, h);
}

engine::LabelAtlas* CCLabelAtlasUtil::unitAtlas(int n, float h) { return unitAtlas(std::to_string(n), h); }

engine::LabelAtlas* CCLabelAtlasUtil::dateAtlas(int n, float h) {
    return numberAtlas(std::to_string(n).c_str(), kTime, kTimeGlyphs, h);
}

engine::LabelAtlas* CCLabelAtlasUtil::progressAtlas(int a, int b, float h) {
    return unitAtlas(fmt::format("{}{}{}", a, kSlash, b), h);
}

engine::LabelAtlas* CCLabelAtlasUtil::percentAtlas(int n, float h) {
    return unitAtlas(fmt::format("{}{}", n, kPercent), h);
}

engine::LabelAtlas* CCLabelAtlasUtil::percentDeltaAtlas(int n, float h) {
    return numberAtlas((signedText(n) + kPercent).c_str(), kNumber, kNumberGlyphs, h);
}

// The strip is fixed here but the sign still follows n, so a negative n shows the minus cell of
// the gain strip.
engine::LabelAtlas* CCLabelAtlasUtil::percentAddAtlas(int n, float h) {
    return numberAtlas((signedText(n) + kPercent).c_str(), kNumberAdd, kNumberGlyphs, h);
}

engine::LabelAtlas* CCLabelAtlasUtil::percentMinusAtlas(int n, float h) {
    return numberAtlas((signedText(n) + kPercent).c_str(), kNumberMinus, kNumberGlyphs, h);
}

engine::LabelAtlas* CCLabelAtlasUtil::timeAtlas(int seconds, float h) {
    return numberAtlas(timeText(seconds).c_str(), kTime, kTimeGlyphs, h);
}
