#pragma once
#include <vector>

#include "OutputFile.h"
#include "Recipe.h"

namespace packager {

/// Makes a "particle": the emitter's plist of parameters, and the small texture each particle is drawn with.
class ParticleBuilder {
public:
    static std::vector<std::string> outputs(const Recipe& recipe);
    static std::vector<OutputFile> build(const Recipe& recipe);
};

}  // namespace packager
