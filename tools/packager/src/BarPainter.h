#pragma once
#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws a "bar": the track or the fill of a progress bar, as a capsule.
class BarPainter {
public:
    static void paint(Canvas& canvas, const RecipeFields& fields);
};

}  // namespace packager
