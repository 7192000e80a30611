#include "LayoutKindValues.h"
#include "LayoutKinds.h"
#include "engine/Scale9Sprite.h"

namespace engine {

/// Scale9Sprite: a picture file or a sheet frame and the stretchable centre; the common `size`
/// is the size it is drawn at.
void addScale9SpriteKinds(LayoutKinds& k) {
    k.kind<Scale9Sprite>("Scale9Sprite");
    k.property<Scale9Sprite>("file", "a picture name", [](Scale9Sprite& s, const LayoutValue& v) {
        if (!v.isString()) return false;
        if (SpriteFrame* f = pictureFrame(v.asString())) s.setSpriteFrame(f);
        return true;
    });
    k.property<Scale9Sprite>("frame", "a frame name of a loaded sheet", [](Scale9Sprite& s, const LayoutValue& v) {
        if (!v.isString()) return false;
        if (SpriteFrame* f = sheetFrame(v.asString())) s.setSpriteFrame(f);
        return true;
    });
    k.property<Scale9Sprite>("insets", "[x, y, width, height] in pixels of the picture",
                             [](Scale9Sprite& s, const LayoutValue& v) {
                                 auto r = v.toRect();
                                 if (r) s.setCapInsets(*r);
                                 return r.has_value();
                             });
}

}  // namespace engine
