#pragma once
#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws an "icon": an emoji or Chinese glyph (or a drawn star), bare or in a round or square frame.
class IconPainter {
public:
    static void paint(Canvas& canvas, const RecipeFields& fields);
};

}  // namespace packager
