#include "LayoutKinds.h"
#include "engine/TextMenu.h"

namespace engine {

/// TextMenu: its items top to bottom, and the touch priority. The handler is set by code.
void addTextMenuKinds(LayoutKinds& k) {
    k.kind<TextMenu>("TextMenu");
    k.property<TextMenu>("items", "a list of texts", [](TextMenu& m, const LayoutValue& v) {
        if (!v.isArray()) return false;
        for (int i = 0; i < v.size(); ++i)
            if (!v[i].isString()) return false;
        for (int i = 0; i < v.size(); ++i) m.addItem(v[i].asString());
        return true;
    });
    k.property<TextMenu>("touchPriority", "a whole number", [](TextMenu& m, const LayoutValue& v) {
        const auto p = v.toInt();
        if (p) m.setTouchPriority(*p);
        return p.has_value();
    });
}

}  // namespace engine
