/*
 * Sends a recipe to the builder of its family and returns the finished files as bytes. Sheets,
 * particles and sounds have builders of their own; a picture is painted, encoded and checked for
 * unread fields here. The paths and the digest can be had without rendering.
 */
#include "RecipeRenderer.h"

#include "Digest.h"
#include "JsonFile.h"
#include "ParticleBuilder.h"
#include "PicturePainter.h"
#include "RecipeKinds.h"
#include "SheetBuilder.h"
#include "SoundBuilder.h"

namespace packager {
namespace {

/// Raise this whenever a change to the drawing or synthesis code alters what an unchanged recipe makes.
constexpr const char* kDrawingVersion = "3";

}  // namespace

std::vector<std::string> RecipeRenderer::outputs(const Recipe& recipe) {
    switch (RecipeKinds::family(recipe.kind)) {
        case RecipeKinds::Family::Sheet:
            return SheetBuilder::outputs(recipe);
        case RecipeKinds::Family::Particle:
            return ParticleBuilder::outputs(recipe);
        default:
            return {recipe.out};
    }
}

std::vector<OutputFile> RecipeRenderer::render(const Recipe& recipe) {
    switch (RecipeKinds::family(recipe.kind)) {
        case RecipeKinds::Family::Sheet:
            return SheetBuilder::build(recipe);
        case RecipeKinds::Family::Particle:
            return ParticleBuilder::build(recipe);
        case RecipeKinds::Family::Sound:
            return {SoundBuilder::build(recipe)};
        default:
            break;
    }
    RecipeFields fields(recipe);
    Canvas canvas = PicturePainter::paint(recipe.kind, fields);
    std::string bytes = PicturePainter::encode(canvas, recipe.out, fields);
    // Has to follow encode(), which also receives the fields; a field first read there would
    // otherwise be reported as unknown.
    fields.checkAllUsed();
    return {{recipe.out, std::move(bytes)}};
}

std::string RecipeRenderer::stamp(const Recipe& recipe) {
    Json::Value fields = recipe.fields;
    // Works on a copy. Dropping "note" and "name" means that rewording either keeps the digest,
    // while the finished path still counts through "out".
    fields.removeMember("note");
    fields.removeMember("name");
    return Digest::of(std::string(kDrawingVersion) + "\n" + recipe.kind + "\n" + JsonFile::compact(fields));
}

}  // namespace packager
