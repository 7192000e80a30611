/*
 * Makes changed copies of pictures, frame animations and a sprite with twinkling stars, and reads
 * JSON files. The two picture looks each pass a pixel function to engine::changedFrameOf, which
 * gets the file name, a label and that function. The stars share one timing, built by twinkle, and
 * the leadership lookup goes through readJsonFile on each call, with no table kept here.
 */
#include "frame/WkUtils.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/FrameVariants.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "frame/JsonUtil.h"
#include "frame/JsonView.h"
#include "frame/View.h"

namespace {
constexpr float kStarScale = 0.02f;
constexpr float kStarPeak = 0.37f;
constexpr float kStarLow = 0.01f;
constexpr float kStarGrow = 0.15f;
constexpr float kStarShrink = 0.05f;
constexpr float kStarTurn = 60;
constexpr float kStarStagger = 0.2f;
constexpr float kStarRest = 0.6f;
constexpr int kStars = 3;

// Changes a copy and caps the sum at 255, so 230 becomes 255 instead of wrapping round to 24.
// Skipping zero bytes keeps fully transparent pixels transparent.
engine::Image lighter(const engine::Image& in) {
    engine::Image out = in;
    for (auto& byte : out.pixels())
        if (byte != 0) byte = static_cast<std::uint8_t>(std::min(255, byte + WkUtils::kLightStep));
    return out;
}

engine::Image greyer(const engine::Image& in) {
    engine::Image out = in;
    auto& px = out.pixels();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        // The weights add up to 1, so the result fits a byte, and the cast drops the fraction:
        // 200, 100, 50 gives 20 + 60 + 15 = 95.
        const auto grey = static_cast<std::uint8_t>(0.1 * px[i] + 0.6 * px[i + 1] + 0.3 * px[i + 2]);
        px[i] = px[i + 1] = px[i + 2] = grey;
    }
    return out;
}

// The waits before and after the flash add up to the same time for each index, so the looping
// stars keep their stagger: index 0 takes 0 + 0.2 + 0.4 + 0.6 = 1.2 seconds, index 1 takes 0.2 +
// 0.2 + 0.2 + 0.6, also 1.2.
engine::ActionInterval* twinkle(int index) {
    using namespace engine;
    auto* flash =
        Spawn::create(Sequence::create(ScaleTo::create(kStarGrow, kStarPeak), ScaleTo::create(kStarShrink, kStarLow)),
                      RotateBy::create(kStarGrow + kStarShrink, kStarTurn));
    return Sequence::create(DelayTime::create(kStarStagger * float(index)), flash,
                            DelayTime::create(kStarStagger * float(kStars - 1 - index)), DelayTime::create(kStarRest));
}
}  // namespace

engine::SpriteFrame* WkUtils::getlightSpriteFrame(const char* file) {
    return file ? engine::changedFrameOf(file, "light+50", lighter) : nullptr;
}

engine::SpriteFrame* WkUtils::getgaySpriteFrame(const char* file) {
    return file ? engine::changedFrameOf(file, "grey-1-6-3", greyer) : nullptr;
}

engine::Animation* WkUtils::createAni(const char* prefix, int first, int count, float delay) {
    engine::Animation* animation = engine::Animation::create();
    const std::string stem = prefix ? prefix : "";
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("{}{:04d}.png", stem, first + i);
        if (auto* frame = engine::SpriteFrameCache::get().getSpriteFrame(name))
            animation->addSpriteFrame(frame);
        else
            engine::logMissing("[WkUtils::createAni] NO FRAME FOR " + name);
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

engine::Sprite* WkUtils::createSpriteWithXingXing(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file ? file : "");
    const engine::Size size = sprite->getContentSize();
    // On a 100 × 80 picture the stars sit at (10, 10), (50, 45) and (90, 75).
    const engine::Vec2 places[kStars] = {
        {10, 10}, {size.width / 2, size.height / 2 + 5}, {size.width - 10, size.height - 5}};
    for (int i = 0; i < kStars; ++i) {
        engine::Sprite* star = engine::Sprite::create(kStarPicture);
        star->setScale(kStarScale);
        star->setPosition(places[i]);
        star->runAction(engine::RepeatForever::create(twinkle(i)));
        sprite->addChild(star);
    }
    return sprite;
}

void WkUtils::ShowToast(const char* text) { View::prompt(text ? text : ""); }

bool WkUtils::readJsonFile(const char* path, Json::Value& out) {
    std::optional<Json::Value> parsed = path ? JsonUtil::readFile(path) : std::nullopt;
    out = parsed ? std::move(*parsed) : Json::Value();
    // Moving the value out leaves the optional engaged, so this still tells whether the parse
    // worked.
    return parsed.has_value();
}

int WkUtils::getLingdaoli(int level) {
    Json::Value table;
    if (!readJsonFile(kLeadershipFile, table)) return 0;
    return JsonView(table)[std::to_string(level)].asInt();
}
