#pragma once
/// Altered copies of pictures for button looks: grey for disabled, brightened for pressed,
/// or any other change of pixels. Copies by name are made once and kept.

#include <functional>
#include <string>

#include "engine/Texture.h"

namespace engine {

using PixelChange = std::function<Image(const Image&)>;

/// The pixels of a frame as stored in its texture (a rotated frame stays rotated).
[[nodiscard]] Image imageOfFrame(const SpriteFrame& frame);
/// A frame like `frame` whose pixels went through `change`; null when frame is null.
[[nodiscard]] SpriteFrame* changedFrame(const SpriteFrame* frame, const PixelChange& change);
/// The frame named `name` (a sheet frame, else a picture file) changed by `change`, kept
/// under (name, key); null (and one log line) when there is no such picture.
SpriteFrame* changedFrameOf(const std::string& name, const std::string& key, const PixelChange& change);
/// Grey (luminance) and brightened (colour × 1.2) copies by name.
SpriteFrame* greyFrameOf(const std::string& name);
SpriteFrame* brightFrameOf(const std::string& name);

}  // namespace engine
