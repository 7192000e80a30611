#include <array>
#include <utility>

#include "LayoutKinds.h"
#include "engine/ScrollView.h"

namespace engine {

namespace {
std::optional<ScrollDirection> toDirection(const LayoutValue& v) {
    static constexpr std::array<std::pair<std::string_view, ScrollDirection>, 3> kWords{
        {{"horizontal", ScrollDirection::Horizontal},
         {"vertical", ScrollDirection::Vertical},
         {"both", ScrollDirection::Both}}};
    for (const auto& [word, d] : kWords)
        if (v.isString() && v.asString() == word) return d;
    return std::nullopt;
}
}  // namespace

/// ScrollView: the window (`viewSize`), the directions it scrolls and whether it bounces. The
/// common `size` is the container's; the children of the file go into the container.
void addScrollViewKinds(LayoutKinds& k) {
    k.kind("ScrollView", [] { return static_cast<Node*>(make<ScrollView>()); });
    k.property<ScrollView>("viewSize", "[width, height]", [](ScrollView& s, const LayoutValue& v) {
        auto size = v.toSize();
        if (size) s.setViewSize(*size);
        return size.has_value();
    });
    k.property<ScrollView>("direction", "\"horizontal\", \"vertical\" or \"both\"",
                           [](ScrollView& s, const LayoutValue& v) {
                               auto d = toDirection(v);
                               if (d) s.setDirection(*d);
                               return d.has_value();
                           });
    k.property<ScrollView>("bounce", "true or false", [](ScrollView& s, const LayoutValue& v) {
        if (v.isBool()) s.setBounceable(v.asBool());
        return v.isBool();
    });
}

}  // namespace engine
