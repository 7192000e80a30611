/*
 * Paints a sheet's frames, packs them into one texture and writes the plist that says where each
 * frame lies. The frame recipes, pictures, sizes and packed places are parallel lists, so one
 * index must mean the same frame in all of them. Field checks on the sheet run before painting,
 * and each frame's own check follows its painting.
 */
#include "SheetBuilder.h"

#include <cairo.h>

#include <filesystem>
#include <map>
#include <set>

#include "Canvas.h"
#include "PicturePainter.h"
#include "PlistWriter.h"
#include "RecipeExpander.h"
#include "RecipeFields.h"
#include "RecipeKinds.h"
#include "SheetPacker.h"

namespace packager {
namespace {

constexpr int kPadding = 2;
constexpr int kPlistFormat = 2;

// Frames go through the same expander as top-level recipes, so one entry with a range can yield
// many frames. The file's defaults are not passed on, so a frame must state all it needs. Errors
// read like "ui.json: recipe 'icons' frame: recipe 'a.png': ...".
std::vector<Recipe> frameRecipes(const Recipe& recipe, const RecipeFields& fields) {
    const Json::Value& frames = fields.raw("frames");
    if (!frames.isArray() || frames.empty()) fields.fail("needs 'frames', a list of picture recipes");
    std::vector<Recipe> list;
    for (const auto& frame : frames) {
        auto expanded = RecipeExpander::expand(recipe.where() + " frame", frame);
        list.insert(list.end(), expanded.begin(), expanded.end());
    }
    std::set<std::string> names;
    for (const auto& frame : list) {
        // Refusing everything but pictures also rules out a sheet inside a sheet.
        if (RecipeKinds::family(frame.kind) != RecipeKinds::Family::Picture) {
            RecipeFields(frame).fail("a sheet frame must be a picture, not a " + frame.kind);
        }
        // Names are the keys of the plist's frame dictionary, so a repeat would hide one of the
        // two frames.
        if (!names.insert(frame.out).second) RecipeFields(frame).fail("the frame name repeats");
    }
    return list;
}

std::string plist(const std::vector<Recipe>& frames, const std::vector<Canvas>& pictures,
                  const SheetPacker::Result& packed, const std::string& texture) {
    // Going through a map writes the frames in name order, whatever their order in the recipe,
    // while the index still leads to the right picture and place.
    std::map<std::string, size_t> byName;
    for (size_t i = 0; i < frames.size(); ++i) byName[frames[i].out] = i;
    PlistWriter writer;
    writer.beginDict();
    writer.key("frames");
    writer.beginDict();
    for (const auto& [name, i] : byName) {
        int w = pictures[i].width(), h = pictures[i].height();
        writer.key(name);
        writer.beginDict();
        writer.key("frame");
        writer.text(PlistWriter::rect(packed.places[i].x, packed.places[i].y, w, h));
        writer.key("offset");
        // Pictures are packed whole and upright, so the offset is zero and the source rectangle
        // covers the full size.
        writer.text(PlistWriter::pair(0, 0));
        writer.key("rotated");
        writer.boolean(false);
        writer.key("sourceColorRect");
        writer.text(PlistWriter::rect(0, 0, w, h));
        writer.key("sourceSize");
        writer.text(PlistWriter::pair(w, h));
        writer.endDict();
    }
    writer.endDict();
    writer.key("metadata");
    writer.beginDict();
    writer.key("format");
    writer.integer(kPlistFormat);
    writer.key("size");
    writer.text(PlistWriter::pair(packed.texture.width, packed.texture.height));
    writer.key("textureFileName");
    writer.text(texture);
    writer.endDict();
    writer.endDict();
    return writer.finish();
}

}  // namespace

std::string SheetBuilder::textureName(const Recipe& recipe) {
    RecipeFields fields(recipe);
    // "ui/icons.plist" falls back to "icons.png"; the folder is left off here because outputs()
    // adds it.
    std::string fallback = std::filesystem::path(recipe.out).stem().string() + ".png";
    std::string name = fields.text("texture", fallback);
    if (name.find('/') != std::string::npos || std::filesystem::path(name).extension() != ".png") {
        fields.fail("field 'texture' should be a plain \".png\" file name beside the plist");
    }
    return name;
}

std::vector<std::string> SheetBuilder::outputs(const Recipe& recipe) {
    auto folder = std::filesystem::path(recipe.out).parent_path();
    // The plist comes first and the texture second; build() relies on this order.
    return {recipe.out, (folder / textureName(recipe)).string()};
}

std::vector<OutputFile> SheetBuilder::build(const Recipe& recipe) {
    RecipeFields fields(recipe);
    // The result is dropped on purpose: textureName() reads the field through a separate
    // RecipeFields, so without this read checkAllUsed() would call "texture" unknown.
    fields.text("texture", "");
    int padding = fields.integer("padding", kPadding, 0, 64);
    std::vector<Recipe> frames = frameRecipes(recipe, fields);
    fields.checkAllUsed();

    std::vector<Canvas> pictures;
    std::vector<Size> sizes;
    for (const auto& frame : frames) {
        RecipeFields frameFields(frame);
        pictures.push_back(PicturePainter::paint(frame.kind, frameFields));
        frameFields.checkAllUsed();
        sizes.push_back({pictures.back().width(), pictures.back().height()});
    }
    SheetPacker::Result packed = SheetPacker::pack(sizes, padding);
    // The size is known only after packing, and this test stops an oversized sheet before its
    // canvas is created.
    if (packed.texture.width > 4096 || packed.texture.height > 4096) fields.fail("the frames need a texture over 4096");
    Canvas texture(packed.texture.width, packed.texture.height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Places the picture's top left corner at its packed position; the same coordinates go
        // into the plist.
        cairo_set_source_surface(texture.cr(), pictures[i].surface(), packed.places[i].x, packed.places[i].y);
        cairo_paint(texture.cr());
    }
    auto names = outputs(recipe);
    return {{names[0], plist(frames, pictures, packed, textureName(recipe))}, {names[1], texture.png()}};
}

}  // namespace packager
