#pragma once
#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws a "button": red lacquer with a gold rim (or a round parchment one), in its normal, pressed or disabled state.
class ButtonPainter {
public:
    static void paint(Canvas& canvas, const RecipeFields& fields);
};

}  // namespace packager
