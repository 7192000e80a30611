#pragma once
#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws a "glow": a soft dot, ring or sparkle, mostly for particle textures and light effects.
class GlowPainter {
public:
    static void paint(Canvas& canvas, const RecipeFields& fields);
};

}  // namespace packager
