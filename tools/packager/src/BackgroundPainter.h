#pragma once
#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws a "background": a sky gradient with layers of misty hills, far ones pale and near ones dark.
class BackgroundPainter {
public:
    static void paint(Canvas& canvas, const RecipeFields& fields);
};

}  // namespace packager
