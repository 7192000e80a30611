#pragma once
/// Small node helpers of the lists: a label styled like a layout's template label, and the
/// rectangle a placeholder node marks.

#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"

namespace ListNodeUtil {

/// A new label with the template's font, size, box, alignment, anchor, position and colour,
/// showing `text`; a plain label when there is no template.
[[nodiscard]] engine::Label* copyLabel(const engine::Label* templateLabel, const std::string& text);
/// The placeholder's rectangle in its parent (position and scaled size); the placeholder is removed.
[[nodiscard]] engine::Rect takeRect(engine::Node* placeholder);

}  // namespace ListNodeUtil
