#pragma once
#include <vector>

#include "OutputFile.h"
#include "Recipe.h"

namespace packager {

/// Makes a "sheet": draws every frame sub-recipe, packs them into one texture and writes the plist that maps each
/// frame name to its rectangle in that texture.
class SheetBuilder {
public:
    /// The plist and texture names a sheet recipe makes, before anything is drawn.
    static std::vector<std::string> outputs(const Recipe& recipe);
    static std::vector<OutputFile> build(const Recipe& recipe);
    /// The texture's name: field "texture", else the plist's name with ".png".
    static std::string textureName(const Recipe& recipe);
};

}  // namespace packager
