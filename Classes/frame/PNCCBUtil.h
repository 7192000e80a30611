#pragma once
/// Helpers that adapt nodes read from layouts: a label's font, a copy of a label with another
/// text, an edit box or a bar put where a placeholder stands, and a placeholder's rectangle.

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine
class QxCCEditBox;

class PNCCBUtil {
public:
    static constexpr const char* kInputFont = "Arial";
    static constexpr float kInputFontSize = 20;
    /// The edit box is this much narrower than its placeholder.
    static constexpr float kInputInset = 10;
    static constexpr float kBarStartPercent = 50;

    /// The language's label font.
    static void setLabelFont(engine::Label* label);
    /// A new label showing `text` with the template's font, size, box, alignments, anchor,
    /// position and colour; not added anywhere.
    static engine::Label* copyLabel(const engine::Label* label, const std::string& text);
    /// An edit box over the placeholder (same parent, place and z order); the placeholder stays.
    static QxCCEditBox* createInput(engine::Node* placeholder, const std::string& hint);
    /// A left-to-right bar over the sprite at 50 %, in the sprite's place; the sprite leaves its parent.
    static engine::ProgressTimer* createbar(engine::Sprite* sprite);
    /// The placeholder's area (origin at its position, scaled size); it leaves its parent.
    static engine::Rect getRect(engine::Node* node);
};
