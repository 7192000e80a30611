/*
 * Registers the EditBox class name with a factory and one setter per key, so a box starts out bare
 * and the layout fills it in key by key. A setter that gets a value of the wrong form leaves the
 * box as it was and returns false, which lets the caller report the value next to the expected
 * text.
 */
#include "LayoutKinds.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"

namespace engine {

/// EditBox: a stretched background picture, the hint, the font size, a limit in characters,
/// password mode and the touch priority. Its size is the common `size`.
void addEditBoxKinds(LayoutKinds& k) {
    // The factory form of kind() is needed because create() takes a size; the empty size stands
    // until the common `size` key replaces it.
    k.kind("EditBox", [] { return static_cast<Node*>(EditBox::create(Size())); });
    k.property<EditBox>("background", "a picture name", [](EditBox& e, const LayoutValue& v) {
        if (!v.isString()) return false;
        e.setBackground(Scale9Sprite::create(v.asString()));
        return true;
    });
    k.property<EditBox>("hint", "a text", [](EditBox& e, const LayoutValue& v) {
        if (!v.isString()) return false;
        e.setPlaceHolder(v.asString());
        return true;
    });
    k.property<EditBox>("fontSize", "a size above 0", [](EditBox& e, const LayoutValue& v) {
        const auto s = v.number();
        if (!s || *s <= 0) return false;
        // Each label's own font name is read back and passed in again, so only the size changes
        // and the text and the hint may keep different fonts.
        e.setFont(e.getTextLabel()->getFontName(), static_cast<float>(*s));
        e.setPlaceholderFont(e.getPlaceholderLabel()->getFontName(), static_cast<float>(*s));
        return true;
    });
    k.property<EditBox>("maxLength", "characters, 0 for no limit", [](EditBox& e, const LayoutValue& v) {
        const auto n = v.toInt();
        if (!n || *n < 0) return false;
        e.setMaxLength(*n);
        return true;
    });
    k.property<EditBox>("password", "true or false", [](EditBox& e, const LayoutValue& v) {
        if (v.isBool()) e.setPasswordMode(v.asBool());
        return v.isBool();
    });
    k.property<EditBox>("touchPriority", "a whole number", [](EditBox& e, const LayoutValue& v) {
        const auto p = v.toInt();
        if (p) e.setTouchPriority(*p);
        return p.has_value();
    });
}

}  // namespace engine
