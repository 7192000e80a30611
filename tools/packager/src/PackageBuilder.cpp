/*
 * Runs one build, from recipes and source folders to the filled output folder. Recipe faults,
 * doubled outputs and missing fonts are raised before the output folder is touched. After that the
 * steps share one OutputStore and hand it bytes with a stamp: copies, languages, artists' files,
 * then recipes. The artists' file names must be known before the recipes are rendered, because
 * they decide which rendered files are left out.
 */
#include "PackageBuilder.h"

#include <map>
#include <set>

#include "BuildError.h"
#include "Digest.h"
#include "FileTree.h"
#include "LangMerger.h"
#include "OutputStore.h"
#include "RecipeLoader.h"
#include "RecipeRenderer.h"
#include "TextPainter.h"

namespace packager {
namespace {

const char* const kCopiedFolders[] = {"ccb", "CONF"};
constexpr const char* kArtistFolder = "files";
constexpr const char* kLangMap = "lang_map.json";
constexpr const char* kMergedLang = "string.json";

void checkFonts() {
    const std::pair<const char*, const char*> fonts[] = {{TextPainter::kTextFont, "fonts-lxgw-wenkai"},
                                                         {TextPainter::kEmojiFont, "fonts-noto-color-emoji"}};
    for (const auto& [family, package] : fonts) {
        if (!TextPainter::fontInstalled(family)) {
            throw BuildError(std::string("the font \"") + family + "\" is missing: install the Debian package " +
                             package);
        }
    }
}

// The stamp is a digest of the content, so the source is read on each build and put() decides
// whether the target has to be written. The "copy:" prefix keeps these stamps apart from the
// "lang:" ones.
void copyFile(OutputStore& store, const std::filesystem::path& from, const std::string& to) {
    std::string bytes = FileTree::read(from);
    store.put(to, bytes, "copy:" + Digest::of(bytes));
}

void copySources(OutputStore& store, const std::filesystem::path& source) {
    for (const char* folder : kCopiedFolders) {
        for (const auto& name : FileTree::files(source / folder)) {
            copyFile(store, source / folder / name, std::string(folder) + "/" + name);
        }
    }
}

void mergeLanguages(OutputStore& store, const std::filesystem::path& source) {
    std::filesystem::path lang = source / "lang";
    std::error_code error;
    if (!std::filesystem::is_directory(lang, error)) return;
    if (std::filesystem::is_regular_file(lang / kLangMap)) copyFile(store, lang / kLangMap, "lang/lang_map.json");
    // directory_iterator promises no order; the set sorts the locales, so they are merged in the
    // same order on each machine.
    std::set<std::string> locales;
    for (const auto& entry : std::filesystem::directory_iterator(lang)) {
        if (entry.is_directory()) locales.insert(entry.path().filename().string());
    }
    for (const auto& locale : locales) {
        Json::Value table = LangMerger::merge(lang / locale, (lang / locale).string());
        std::string bytes = JsonFile::write(table);
        store.put("lang/" + locale + "/" + kMergedLang, bytes, "lang:" + Digest::of(bytes));
    }
}

// Lays the files at the package root: "files/item/a.png" beside the recipes becomes "item/a.png".
// The names returned have the same form as recipe output paths, which is what lets renderRecipe()
// match the two.
std::set<std::string> layArtistFiles(OutputStore& store, const std::filesystem::path& recipes) {
    std::set<std::string> names;
    for (const auto& name : FileTree::files(recipes / kArtistFolder)) {
        copyFile(store, recipes / kArtistFolder / name, name);
        names.insert(name);
    }
    return names;
}

// Two recipes with one output path would overwrite each other. emplace() keeps the first owner
// when a path comes up again, so the error can name both recipes. The stored pointers hold because
// the vector does not change during the loop.
void checkOutputsUnique(const std::vector<Recipe>& recipes) {
    std::map<std::string, const Recipe*> owners;
    for (const auto& recipe : recipes) {
        for (const auto& path : RecipeRenderer::outputs(recipe)) {
            auto [at, fresh] = owners.emplace(path, &recipe);
            if (!fresh)
                throw BuildError(recipe.where() + ": makes '" + path + "', as " + at->second->where() + " does");
        }
    }
}

// All outputs of a recipe share one stamp and are rendered together. If a particle's texture is
// missing but its plist is current, both are made again, and put() leaves the equal plist
// untouched. A recipe whose outputs are all replaced by artists' files is not rendered at all.
void renderRecipe(OutputStore& store, const Recipe& recipe, const std::set<std::string>& artistFiles) {
    std::string stamp = RecipeRenderer::stamp(recipe);
    bool needed = false;
    for (const auto& path : RecipeRenderer::outputs(recipe)) {
        if (artistFiles.count(path)) continue;
        // This call also marks a current output as made, which saves it from removal in finish()
        // when the recipe is skipped.
        if (!store.upToDate(path, stamp)) needed = true;
    }
    if (!needed) return;
    for (auto& file : RecipeRenderer::render(recipe)) {
        if (!artistFiles.count(file.path)) store.put(file.path, file.bytes, stamp);
    }
}

}  // namespace

BuildReport PackageBuilder::build(const BuildOptions& options) {
    std::vector<Recipe> recipes = RecipeLoader::load(options.recipes);
    checkOutputsUnique(recipes);
    checkFonts();
    std::error_code error;
    // The error code only keeps this from throwing; the check below judges the result, and also
    // catches a plain file standing at that path.
    std::filesystem::create_directories(options.out, error);
    if (!std::filesystem::is_directory(options.out)) throw BuildError(options.out.string() + ": cannot be made");

    OutputStore store(options.out);
    try {
        copySources(store, options.source);
        mergeLanguages(store, options.source);
        std::set<std::string> artistFiles = layArtistFiles(store, options.recipes);
        for (const auto& recipe : recipes) renderRecipe(store, recipe, artistFiles);
    } catch (const BuildError&) {
        store.finish(false);  // keep the stamps of what was made, so the next run need not make it again
        throw;
    }
    // Leftovers may go only now, when each step has marked its outputs.
    store.finish(true);
    return {store.written(), store.removed(), store.unchanged()};
}

}  // namespace packager
