/*
 * Turns layout values into what several kinds share: words into enum values through one table
 * search, and picture names into sprite frames through the texture and frame caches. An unknown
 * word gives an empty optional, which the setters report as a bad value. A picture that is not
 * found gives null, which the setters skip while still accepting the value, since its form was
 * right.
 */
#include "LayoutKindValues.h"

#include <array>
#include <set>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {
// Compares whole words exactly, so "Left" does not match "left". The table length is a template
// parameter, which lets the four blend words and the three alignment words share this search.
template <class E, std::size_t N>
std::optional<E> wordOf(const LayoutValue& v, const std::array<std::pair<std::string_view, E>, N>& words) {
    if (!v.isString()) return std::nullopt;
    const std::string word = v.asString();
    for (const auto& [name, value] : words)
        if (name == word) return value;
    return std::nullopt;
}
}  // namespace

std::optional<BlendMode> toBlendMode(const LayoutValue& v) {
    static constexpr std::array<std::pair<std::string_view, BlendMode>, 4> kWords{{{"normal", BlendMode::Normal},
                                                                                   {"additive", BlendMode::Additive},
                                                                                   {"multiply", BlendMode::Multiply},
                                                                                   {"none", BlendMode::None}}};
    return wordOf(v, kWords);
}

std::optional<TextHAlignment> toHAlignment(const LayoutValue& v) {
    static constexpr std::array<std::pair<std::string_view, TextHAlignment>, 3> kWords{
        {{"left", TextHAlignment::Left}, {"center", TextHAlignment::Center}, {"right", TextHAlignment::Right}}};
    return wordOf(v, kWords);
}

std::optional<TextVAlignment> toVAlignment(const LayoutValue& v) {
    static constexpr std::array<std::pair<std::string_view, TextVAlignment>, 3> kWords{
        {{"top", TextVAlignment::Top}, {"center", TextVAlignment::Center}, {"bottom", TextVAlignment::Bottom}}};
    return wordOf(v, kWords);
}

SpriteFrame* pictureFrame(const std::string& file) {
    Texture* tex = TextureCache::get().addImage(file);
    if (!tex) return nullptr;
    return SpriteFrame::create(tex, Rect(0, 0, float(tex->pixelsWide()), float(tex->pixelsHigh())));
}

SpriteFrame* sheetFrame(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::get().getSpriteFrame(name);
    // Lives as long as the program, so a missing frame asked for by many nodes logs one line. The
    // cache is still asked each time, so a frame that turns up later is found.
    static std::set<std::string> reported;
    if (!f && reported.insert(name).second) logMissing(fmt::format("sprite frame {}", name));
    return f;
}

}  // namespace engine
