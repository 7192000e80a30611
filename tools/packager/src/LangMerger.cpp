/*
 * Merges the JSON files lying directly in a locale folder into one table, taking them in sorted
 * order. mergeFile() adds one file at a time and records in the shared origins where each entry
 * came from. A bundle that is an object may be spread over several files, but a key inside it may
 * be given only once.
 */
#include "LangMerger.h"

#include <map>

#include "BuildError.h"
#include "FileTree.h"

namespace packager {
namespace {

/// Where each key (bundle or bundle/key) came from, so that a clash can name the other file.
using Origins = std::map<std::string, std::string>;

void claim(Origins& origins, const std::string& key, const std::string& file) {
    // emplace keeps an existing entry, so at->second is still the first file.
    auto [at, fresh] = origins.emplace(key, file);
    if (!fresh) throw BuildError(file + ": the text '" + key + "' is given also by " + at->second);
}

void mergeFile(Json::Value& table, Origins& origins, const Json::Value& part, const std::string& file) {
    if (!part.isObject()) throw BuildError(file + ": should be an object of bundles");
    for (const auto& bundle : part.getMemberNames()) {
        const Json::Value& value = part[bundle];
        // Two objects under one bundle name are merged; if either side is a plain value, they
        // clash.
        bool clash = table.isMember(bundle) && (!value.isObject() || !table[bundle].isObject());
        if (clash)
            throw BuildError(
                (file + ": the text '").append(bundle).append("' is given also by ").append(origins[bundle]));
        origins.emplace(bundle, file);
        if (!value.isObject()) {
            table[bundle] = value;
            continue;
        }
        // Key "ok" of bundle "menu" is recorded as "menu/ok".
        const std::string prefix = bundle + "/";
        for (const auto& key : value.getMemberNames()) {
            claim(origins, prefix + key, file);
            table[bundle][key] = value[key];
        }
    }
}

}  // namespace

Json::Value LangMerger::merge(const std::filesystem::path& localeFolder, const std::string& label) {
    Json::Value table(Json::objectValue);
    Origins origins;
    const std::string prefix = label + "/";
    for (const auto& name : FileTree::files(localeFolder)) {
        // Names are relative with '/' separators, so a slash marks a file in a subfolder.
        if (std::filesystem::path(name).extension() != ".json" || name.find('/') != std::string::npos) continue;
        std::string file = prefix + name;
        mergeFile(table, origins, JsonFile::read(localeFolder / name, file), file);
    }
    return table;
}

}  // namespace packager
