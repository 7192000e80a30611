/*
 * Turns one particle recipe into two files, the emitter's plist and the texture PNG beside it.
 * build() paints the texture from a picture recipe nested in the particle recipe, gathers the
 * emitter's values from tables of field names and defaults, and writes them as one flat
 * dictionary. outputs() gives the two paths without rendering, and build() pairs its bytes with
 * them by position, so the plist has to stay first.
 */
#include "ParticleBuilder.h"

#include <filesystem>
#include <map>
#include <variant>

#include "PicturePainter.h"
#include "PlistWriter.h"
#include "RecipeFields.h"
#include "RecipeKinds.h"

namespace packager {
namespace {

// Only the default; a recipe may ask for 1 to 5000.
constexpr int kMaxParticles = 50;
constexpr int kTextureSide = 32;
constexpr int kBlendSourceAlpha = 770;          // source factor: the particle's alpha
constexpr int kBlendOne = 1;                    // destination factor for additive light
constexpr int kBlendOneMinusSourceAlpha = 771;  // destination factor for plain see-through particles

/// A recipe field of [value, variance] and the two plist keys it fills.
struct SpreadKey {
    const char* field;
    const char* valueKey;
    const char* varianceKey;
    // Defaults for a recipe that leaves the field out. In kPairs these two hold x and y instead.
    double value, variance;
};

// emitterKeys() walks this table, so a new row is all a further field of this form needs. A recipe
// without "speed" gets speed 80 and speedVariance 20.
const SpreadKey kSpreads[] = {
    {"life", "particleLifespan", "particleLifespanVariance", 1.0, 0.3},
    {"angle", "angle", "angleVariance", 90, 20},
    {"speed", "speed", "speedVariance", 80, 20},
    {"radialAccel", "radialAcceleration", "radialAccelVariance", 0, 0},
    {"tangentialAccel", "tangentialAcceleration", "tangentialAccelVariance", 0, 0},
    {"startSize", "startParticleSize", "startParticleSizeVariance", 24, 8},
    {"finishSize", "finishParticleSize", "finishParticleSizeVariance", 6, 2},
    {"startSpin", "rotationStart", "rotationStartVariance", 0, 0},
    {"finishSpin", "rotationEnd", "rotationEndVariance", 0, 0},
    {"maxRadius", "maxRadius", "maxRadiusVariance", 100, 0},
    {"minRadius", "minRadius", "minRadiusVariance", 0, 0},
    {"rotatePerSecond", "rotatePerSecond", "rotatePerSecondVariance", 0, 0},
};

/// A recipe field of [x, y] and its two plist keys.
const SpreadKey kPairs[] = {
    {"gravity", "gravityx", "gravityy", 0, 0},
    {"position", "sourcePositionx", "sourcePositiony", 0, 0},
    {"positionVariance", "sourcePositionVariancex", "sourcePositionVariancey", 0, 0},
};

/// A recipe colour field and the prefix of its four plist keys (…Red, …Green, …Blue, …Alpha).
const std::pair<const char*, const char*> kColours[] = {
    {"startColour", "startColor"},
    {"startColourVariance", "startColorVariance"},
    {"finishColour", "finishColor"},
    {"finishColourVariance", "finishColorVariance"},
};

using PlistValue = std::variant<long long, double, std::string>;

// Particles start as opaque white and end as fully clear white, so they fade out by default. The
// two variance fields fall through to zeros, which means no spread.
Colour colourDefault(const std::string& field) {
    if (field == "startColour") return {1, 1, 1, 1};
    if (field == "finishColour") return {1, 1, 1, 0};
    return {0, 0, 0, 0};
}

// The type stored in the variant decides the plist element that build() writes: long long becomes
// an integer, double a real, and a string a text. The map is sorted by key, so the same recipe
// gives the same order of lines each time.
std::map<std::string, PlistValue> emitterKeys(const RecipeFields& fields, const std::string& texture) {
    std::map<std::string, PlistValue> keys;
    for (const auto& spread : kSpreads) {
        auto [value, variance] = fields.spread(spread.field, {spread.value, spread.variance});
        keys[spread.valueKey] = value;
        keys[spread.varianceKey] = variance;
    }
    for (const auto& pair : kPairs) {
        auto [x, y] = fields.pair(pair.field, {pair.value, pair.variance});
        keys[pair.valueKey] = x;
        keys[pair.varianceKey] = y;
    }
    for (const auto& [field, prefix] : kColours) {
        Colour c = fields.colour(field, colourDefault(field));
        std::string p = prefix;
        keys[p + "Red"] = c.r;
        keys[p + "Green"] = c.g;
        keys[p + "Blue"] = c.b;
        keys[p + "Alpha"] = c.a;
    }
    // The cast settles the variant on long long, so the count is written as an integer and not as
    // a real; the other casts below do the same.
    keys["maxParticles"] = static_cast<long long>(fields.integer("maxParticles", kMaxParticles, 1, 5000));
    keys["duration"] = fields.number("duration", -1, -1, 3600);
    keys["emitterType"] = static_cast<long long>(fields.choice("mode", {"gravity", "radius"}) == "radius" ? 1 : 0);
    bool additive = fields.choice("blend", {"additive", "normal"}) == "additive";
    keys["blendFuncSource"] = static_cast<long long>(kBlendSourceAlpha);
    keys["blendFuncDestination"] = static_cast<long long>(additive ? kBlendOne : kBlendOneMinusSourceAlpha);
    keys["textureFileName"] = texture;
    return keys;
}

// The name has no folder: "effect/fire.plist" gives "fire.png". This bare name goes into the
// plist, while outputs() adds the folder for the file itself, so the two files belong side by
// side.
std::string textureName(const Recipe& recipe) { return std::filesystem::path(recipe.out).stem().string() + ".png"; }

}  // namespace

std::vector<std::string> ParticleBuilder::outputs(const Recipe& recipe) {
    auto folder = std::filesystem::path(recipe.out).parent_path();
    return {recipe.out, (folder / textureName(recipe)).string()};
}

std::vector<OutputFile> ParticleBuilder::build(const Recipe& recipe) {
    RecipeFields fields(recipe);
    Json::Value textureFields = fields.raw("texture");
    // Setting a member on a null Json::Value turns it into an object, so a recipe without
    // "texture" carries on as a plain glow. This has to come before the object test, which a null
    // would fail.
    if (textureFields.isNull()) textureFields["kind"] = "glow";
    if (!textureFields.isObject()) fields.fail("field 'texture' should be a picture recipe without 'out'");
    if (!textureFields.isMember("size")) {
        // Appending to the new null member makes it an array, giving a size of [32, 32].
        textureFields["size"].append(kTextureSide);
        textureFields["size"].append(kTextureSide);
    }
    RecipeFields texture(recipe, textureFields, "texture");
    std::string kind = texture.text("kind", "glow");
    // The texture has to be a single drawn picture; this also rules out a particle nested in a
    // particle.
    if (RecipeKinds::family(kind) != RecipeKinds::Family::Picture) texture.fail("should be a picture kind");
    Canvas picture = PicturePainter::paint(kind, texture);
    // Comes after painting because the painter reads its fields while it draws; any earlier, they
    // would still look unused.
    texture.checkAllUsed();

    auto keys = emitterKeys(fields, textureName(recipe));
    fields.checkAllUsed();
    PlistWriter writer;
    writer.beginDict();
    for (const auto& [key, value] : keys) {
        writer.key(key);
        if (auto* whole = std::get_if<long long>(&value))
            writer.integer(*whole);
        else if (auto* real = std::get_if<double>(&value))
            writer.real(*real);
        else
            writer.text(std::get<std::string>(value));
    }
    writer.endDict();
    // Element 0 is the plist and element 1 the texture, as outputs() orders them.
    auto names = outputs(recipe);
    return {{names[0], writer.finish()}, {names[1], picture.png()}};
}

}  // namespace packager
