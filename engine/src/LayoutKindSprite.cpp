#include "LayoutKindValues.h"
#include "LayoutKinds.h"
#include "engine/Sprite.h"

namespace engine {

/// Sprite: a picture file or a sheet frame, flips and a blend mode.
void addSpriteKinds(LayoutKinds& k) {
    k.kind<Sprite>("Sprite");
    k.property<Sprite>("file", "a picture name", [](Sprite& s, const LayoutValue& v) {
        if (!v.isString()) return false;
        // A missing picture logs its own line; the sprite then shows nothing.
        if (Texture* tex = TextureCache::get().addImage(v.asString())) s.setTexture(tex);
        return true;
    });
    k.property<Sprite>("frame", "a frame name of a loaded sheet", [](Sprite& s, const LayoutValue& v) {
        if (!v.isString()) return false;
        if (SpriteFrame* f = sheetFrame(v.asString())) s.setSpriteFrame(f);
        return true;
    });
    k.property<Sprite>("flipX", "true or false", [](Sprite& s, const LayoutValue& v) {
        if (v.isBool()) s.setFlipX(v.asBool());
        return v.isBool();
    });
    k.property<Sprite>("flipY", "true or false", [](Sprite& s, const LayoutValue& v) {
        if (v.isBool()) s.setFlipY(v.asBool());
        return v.isBool();
    });
    k.property<Sprite>("blend", "\"normal\", \"additive\", \"multiply\" or \"none\"",
                       [](Sprite& s, const LayoutValue& v) {
                           auto b = toBlendMode(v);
                           if (b) s.setBlendMode(*b);
                           return b.has_value();
                       });
}

}  // namespace engine
