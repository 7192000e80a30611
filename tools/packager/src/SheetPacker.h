#pragma once
#include <vector>

#include "RecipeFields.h"

namespace packager {

/// Places frames of a sprite sheet on shelves inside a texture whose width is a power of two.
class SheetPacker {
public:
    struct Placement {
        int x = 0, y = 0;
    };
    struct Result {
        Size texture;
        std::vector<Placement> places;  ///< in the order of the sizes given
    };

    /// `padding` pixels are kept clear around every frame so that filtering never bleeds between them.
    static Result pack(const std::vector<Size>& sizes, int padding);
};

}  // namespace packager
