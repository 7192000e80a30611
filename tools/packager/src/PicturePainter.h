#pragma once
#include <string>

#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws any picture kind at its size, then applies the fields every picture may carry: "angle" (degrees,
/// clockwise, about the centre), "opacity" and "flip" ("x" or "y").
class PicturePainter {
public:
    static Canvas paint(const std::string& kind, const RecipeFields& fields);
    /// The encoded file: PNG, or JPEG (field "jpegQuality", default 90) when the name ends in ".jpg"/".jpeg".
    static std::string encode(const Canvas& canvas, const std::string& out, const RecipeFields& fields);
};

}  // namespace packager
