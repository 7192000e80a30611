#pragma once
#include <string>
#include <vector>

namespace packager {

/// The kinds a recipe may have, and the output file types each may produce.
class RecipeKinds {
public:
    enum class Family { Picture, Sheet, Particle, Sound, Unknown };

    static Family family(const std::string& kind);
    static const std::vector<std::string>& all();
    /// Whether the output name's extension suits the kind (".png"/".jpg" pictures, ".plist", ".wav"/".mp3").
    static bool suits(const std::string& kind, const std::string& out);
};

}  // namespace packager
