#pragma once
#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws a "digits" atlas: one glyph per cell of fixed width, in a single row.
class DigitsPainter {
public:
    static void paint(Canvas& canvas, const RecipeFields& fields);
    /// The atlas is as wide as its cells together and as high as one cell.
    static Size sizeOf(const RecipeFields& fields);
};

}  // namespace packager
