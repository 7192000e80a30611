/*
 * Sorts recipe kinds into families and checks that an output's extension fits its family. The list
 * of kinds feeds both the lookup and the expander's error texts.
 */
#include "RecipeKinds.h"

#include <algorithm>
#include <filesystem>

namespace packager {

const std::vector<std::string>& RecipeKinds::all() {
    static const std::vector<std::string> kinds = {"panel",    "button", "icon", "portrait", "background",
                                                   "bar",      "digits", "glow", "spinner",  "sheet",
                                                   "particle", "sound",  "music"};
    return kinds;
}

RecipeKinds::Family RecipeKinds::family(const std::string& kind) {
    if (kind == "sheet") return Family::Sheet;
    if (kind == "particle") return Family::Particle;
    if (kind == "sound" || kind == "music") return Family::Sound;
    // Any listed kind not caught above counts as a picture, so a new kind of another family needs
    // its own test before this line as well as a place in all().
    if (std::find(all().begin(), all().end(), kind) != all().end()) return Family::Picture;
    return Family::Unknown;
}

bool RecipeKinds::suits(const std::string& kind, const std::string& out) {
    // Only the last extension counts, with its dot, and case matters: "a.b.png" gives ".png", but
    // "A.PNG" suits no kind.
    std::string ext = std::filesystem::path(out).extension().string();
    switch (family(kind)) {
        case Family::Picture:
            return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
        case Family::Sheet:
        case Family::Particle:
            return ext == ".plist";
        case Family::Sound:
            return ext == ".wav" || ext == ".mp3";
        case Family::Unknown:
            return false;
    }
    return false;
}

}  // namespace packager
