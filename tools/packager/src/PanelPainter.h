#pragma once
#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws a "panel": a rounded or round frame with a fill and a rim, made to be stretched as a 9-slice.
class PanelPainter {
public:
    static void paint(Canvas& canvas, const RecipeFields& fields);
};

}  // namespace packager
