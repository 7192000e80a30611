#include "LayoutKinds.h"
#include "engine/LabelAtlas.h"

namespace engine {

namespace {
/// Until the file says otherwise: one pixel cells, digits from '0'.
constexpr int kNoCell = 1;
}  // namespace

/// LabelAtlas: a digit strip (`file`), its cell size in pixels (`itemSize`), the character of
/// the first cell (`startChar`) and the text. Each key re-reads the strip with the others kept.
void addLabelAtlasKinds(LayoutKinds& k) {
    k.kind("LabelAtlas",
           [] { return static_cast<Node*>(LabelAtlas::createWithTexture("", nullptr, kNoCell, kNoCell)); });
    k.property<LabelAtlas>("itemSize", "[width, height] in pixels", [](LabelAtlas& a, const LayoutValue& v) {
        const auto w = v[0].toInt(), h = v[1].toInt();
        if (v.size() != 2 || !w || !h || *w <= 0 || *h <= 0) return false;
        return a.init(a.getString(), a.getTexture(), *w, *h, a.getStartChar());
    });
    k.property<LabelAtlas>("startChar", "a text of one character", [](LabelAtlas& a, const LayoutValue& v) {
        const std::string s = v.asString();
        if (s.size() != 1) return false;
        return a.init(a.getString(), a.getTexture(), a.getItemWidth(), a.getItemHeight(), s.front());
    });
    k.property<LabelAtlas>("file", "a picture name", [](LabelAtlas& a, const LayoutValue& v) {
        if (!v.isString()) return false;
        return a.init(a.getString(), v.asString(), a.getItemWidth(), a.getItemHeight(), a.getStartChar());
    });
    k.property<LabelAtlas>("text", "a text", [](LabelAtlas& a, const LayoutValue& v) {
        if (!v.isString()) return false;
        a.setString(v.asString());
        return true;
    });
}

}  // namespace engine
