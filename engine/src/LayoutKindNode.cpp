/*
 * Registers the three plain node classes and the properties that apply to every node, since
 * isA<Node> holds for each of them. LayoutKinds::find takes the first match, so these entries must
 * come after a kind's own property of the same name for that one to win. A setter converts the
 * value first and touches the node only when that worked.
 */
#include "LayoutKinds.h"

namespace engine {

namespace {
constexpr int kMaxOpacity = 255;
}  // namespace

/// Node, Layer and Scene, and the properties every node reads.
void addNodeKinds(LayoutKinds& k) {
    k.kind<Node>("Node");
    k.kind<Layer>("Layer");
    k.kind<Scene>("Scene");

    k.property<Node>("name", "a text", [](Node& n, const LayoutValue& v) {
        if (!v.isString()) return false;
        n.setName(v.asString());
        return true;
    });
    k.property<Node>("tag", "a whole number", [](Node& n, const LayoutValue& v) {
        auto t = v.toInt();
        if (t) n.setTag(*t);
        return t.has_value();
    });
    k.property<Node>("size", "[width, height]", [](Node& n, const LayoutValue& v) {
        auto s = v.toSize();
        if (s) n.setContentSize(*s);
        return s.has_value();
    });
    k.property<Node>("anchor", "[x, y]", [](Node& n, const LayoutValue& v) {
        auto a = v.toVec2();
        if (a) n.setAnchorPoint(*a);
        return a.has_value();
    });
    k.property<Node>("position", "[x, y]", [](Node& n, const LayoutValue& v) {
        auto p = v.toVec2();
        if (p) n.setPosition(*p);
        return p.has_value();
    });
    k.property<Node>("scale", "a number or [x, y]", [](Node& n, const LayoutValue& v) {
        // A single number is tried first and scales both axes alike: 2 calls setScale(2), while
        // [2, 1] is no number, goes on to toVec2 and calls setScale(2, 1).
        if (auto s = v.number()) {
            n.setScale(static_cast<float>(*s));
            return true;
        }
        auto s = v.toVec2();
        if (s) n.setScale(s->x, s->y);
        return s.has_value();
    });
    k.property<Node>("rotation", "degrees", [](Node& n, const LayoutValue& v) {
        auto r = v.number();
        if (r) n.setRotation(static_cast<float>(*r));
        return r.has_value();
    });
    k.property<Node>("visible", "true or false", [](Node& n, const LayoutValue& v) {
        if (v.isBool()) n.setVisible(v.asBool());
        return v.isBool();
    });
    k.property<Node>("color", "\"#rrggbb\" or [r, g, b]", [](Node& n, const LayoutValue& v) {
        auto c = v.toColor3B();
        if (c) n.setColor(*c);
        return c.has_value();
    });
    k.property<Node>("opacity", "0 to 255", [](Node& n, const LayoutValue& v) {
        // A value that is no whole number becomes -1, so the range test below refuses it together
        // with real negatives.
        const int o = v.toInt().value_or(-1);
        // The test must come before the cast: 256 would wrap to 0 in eight bits and hide the node
        // instead of being refused.
        if (o < 0 || o > kMaxOpacity) return false;
        n.setOpacity(static_cast<std::uint8_t>(o));
        return true;
    });
}

}  // namespace engine
