#pragma once
/// First pass of a layout read: reads the file and every file it includes, merges include
/// sites and overrides, adds extra children and resolves named styles, into one LayoutSpec
/// tree. Each fault writes one line (file, node path) and drops only what it concerns.

#include <optional>
#include <string>
#include <vector>

#include "LayoutSpec.h"

namespace engine {

class LayoutReader;

class LayoutExpander {
public:
    explicit LayoutExpander(LayoutReader& reader) : m_reader(reader) {}
    /// The expanded tree of the file (a package name such as "ccb/page_100.json").
    std::optional<LayoutSpec> expand(const std::string& file);

private:
    std::optional<LayoutSpec> expandFile(const std::string& file, const std::shared_ptr<LayoutScope>& parent,
                                         const std::string& sitePath, const std::string& siteFile);
    std::optional<LayoutSpec> expandNode(const Json::Value& json, const std::shared_ptr<LayoutScope>& scope,
                                         const std::string& path);
    std::optional<LayoutSpec> expandInclude(const Json::Value& json, const std::shared_ptr<LayoutScope>& scope,
                                            const std::string& path);
    void expandChildren(const Json::Value& list, LayoutSpec& into, const std::shared_ptr<LayoutScope>& scope,
                        const std::string& path);
    void applyOverrides(const Json::Value& overrides, LayoutSpec& root, const std::string& file,
                        const std::string& path);
    void resolveStyles(LayoutSpec& plan);
    bool mergeStyle(const Json::Value& names, Json::Value& into, const LayoutSpec& plan, int depth);

    LayoutReader& m_reader;
    std::vector<std::string> m_including;
};

}  // namespace engine
