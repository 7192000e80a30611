#pragma once
#include <filesystem>
#include <string>

#include "JsonFile.h"

namespace packager {

/// Joins the language bundles of one locale (`lang/<locale>/*.json`, each holding some bundles of the one table)
/// into that table. A key given by two files is an error naming both.
class LangMerger {
public:
    static Json::Value merge(const std::filesystem::path& localeFolder, const std::string& label);
};

}  // namespace packager
