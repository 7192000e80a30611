#pragma once
/// The game's styled text field: dark text on the given backgrounds, a grey hint, centred.

#include "engine/EditBox.h"

class QxCCEditBox : public engine::EditBox {
public:
    static constexpr const char* kFont = "Arial";
    static constexpr float kFontSize = 24;
    static constexpr engine::Color3B kHintColour{166, 166, 166};
    static constexpr engine::Color3B kTextColour{0, 0, 0};

    /// `pressed` and `disabled` are optional; no length limit is set (callers set their own).
    static QxCCEditBox* create(const engine::Size& size, engine::Node* normal, engine::Node* pressed = nullptr,
                               engine::Node* disabled = nullptr);
};
