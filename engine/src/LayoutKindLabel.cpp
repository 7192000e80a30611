#include "LayoutKindValues.h"
#include "LayoutKinds.h"
#include "engine/Label.h"

namespace engine {

namespace {
constexpr Vec2 kDefaultShadowOffset{2, -2};
constexpr Color4B kDefaultShadowColour{0, 0, 0, 128};

/// {"color": "#rrggbb", "width": 2}, or false for none.
bool applyStroke(Label& l, const LayoutValue& v) {
    if (v.isBool() && !v.asBool()) {
        l.disableStroke();
        return true;
    }
    const auto colour = v["color"].exists() ? v["color"].toColor3B() : Color3B::black();
    const auto width = v["width"].number();
    if (!v.isObject() || !colour || !width || *width <= 0) return false;
    l.enableStroke(*colour, static_cast<float>(*width));
    return true;
}

/// {"offset": [x, y], "color": "#rrggbbaa"} (either may be left out), true or false.
bool applyShadow(Label& l, const LayoutValue& v) {
    if (v.isBool()) {
        if (v.asBool())
            l.enableShadow(kDefaultShadowOffset, kDefaultShadowColour);
        else
            l.disableShadow();
        return true;
    }
    const auto offset = v["offset"].exists() ? v["offset"].toVec2() : kDefaultShadowOffset;
    const auto colour = v["color"].exists() ? v["color"].toColor4B() : kDefaultShadowColour;
    if (!v.isObject() || !offset || !colour) return false;
    l.enableShadow(*offset, *colour);
    return true;
}
}  // namespace

/// Label: the text and its font, box, alignment, outline and shadow. Its colour is the common
/// `color`.
void addLabelKinds(LayoutKinds& k) {
    k.kind<Label>("Label");
    k.property<Label>("font", "a font name", [](Label& l, const LayoutValue& v) {
        if (!v.isString() || v.asString().empty()) return false;
        l.setFontName(v.asString());
        return true;
    });
    k.property<Label>("fontSize", "a size above 0", [](Label& l, const LayoutValue& v) {
        const auto s = v.number();
        if (!s || *s <= 0) return false;
        l.setFontSize(static_cast<float>(*s));
        return true;
    });
    k.property<Label>("dimensions", "[width, height] (0 for free)", [](Label& l, const LayoutValue& v) {
        auto d = v.toSize();
        if (d) l.setDimensions(*d);
        return d.has_value();
    });
    k.property<Label>("align", "\"left\", \"center\" or \"right\"", [](Label& l, const LayoutValue& v) {
        auto a = toHAlignment(v);
        if (a) l.setHorizontalAlignment(*a);
        return a.has_value();
    });
    k.property<Label>("valign", "\"top\", \"center\" or \"bottom\"", [](Label& l, const LayoutValue& v) {
        auto a = toVAlignment(v);
        if (a) l.setVerticalAlignment(*a);
        return a.has_value();
    });
    k.property<Label>("stroke", "{\"color\": \"#rrggbb\", \"width\": above 0} or false", applyStroke);
    k.property<Label>("shadow", "{\"offset\": [x, y], \"color\": \"#rrggbbaa\"}, true or false", applyShadow);
    // The text last of the label's own keys, so that it is measured once with its font.
    k.property<Label>("text", "a text", [](Label& l, const LayoutValue& v) {
        if (!v.isString()) return false;
        l.setString(v.asString());
        return true;
    });
}

}  // namespace engine
