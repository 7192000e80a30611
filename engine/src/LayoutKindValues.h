#pragma once
/// Readers of the values that several layout kinds share: blend modes, pictures named by file
/// or by sheet frame, alignment words.

#include <optional>
#include <string_view>

#include "engine/Label.h"
#include "engine/LayoutValue.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

/// "normal", "additive", "multiply" or "none".
std::optional<BlendMode> toBlendMode(const LayoutValue& v);
/// "left", "center" or "right".
std::optional<TextHAlignment> toHAlignment(const LayoutValue& v);
/// "top", "center" or "bottom".
std::optional<TextVAlignment> toVAlignment(const LayoutValue& v);
/// The whole picture of a package file; null (logged by the cache) when it does not load.
SpriteFrame* pictureFrame(const std::string& file);
/// A frame of a loaded sheet; null (logged once) when no sheet has it.
SpriteFrame* sheetFrame(const std::string& name);

}  // namespace engine
