#include "LayoutKinds.h"
#include "engine/LayerColor.h"
#include "engine/LayerGradient.h"

namespace engine {

namespace {
constexpr Color4B kGradientStart{0, 0, 0, 255};
constexpr Color4B kGradientEnd{0, 0, 0, 0};
}  // namespace

/// LayerColor and LayerGradient. A colour layer takes the common `color` and `opacity` (its
/// fill is the node's colour); a gradient takes its two ends and the direction between them.
void addLayerColorKinds(LayoutKinds& k) {
    k.kind<LayerColor>("LayerColor");
    k.kind("LayerGradient", [] { return static_cast<Node*>(LayerGradient::create(kGradientStart, kGradientEnd)); });
    k.property<LayerGradient>("startColor", "\"#rrggbbaa\", \"#rrggbb\" or [r, g, b(, a)]",
                              [](LayerGradient& g, const LayoutValue& v) {
                                  auto c = v.toColor4B();
                                  if (c) g.setStartColor(*c);
                                  return c.has_value();
                              });
    k.property<LayerGradient>("endColor", "\"#rrggbbaa\", \"#rrggbb\" or [r, g, b(, a)]",
                              [](LayerGradient& g, const LayoutValue& v) {
                                  auto c = v.toColor4B();
                                  if (c) g.setEndColor(*c);
                                  return c.has_value();
                              });
    k.property<LayerGradient>("vector", "[x, y]", [](LayerGradient& g, const LayoutValue& v) {
        auto d = v.toVec2();
        if (d) g.setVector(*d);
        return d.has_value();
    });
}

}  // namespace engine
