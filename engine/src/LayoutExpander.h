#pragma once
/// First pass of a layout read: reads the file and every file it includes, merges include
/// sites and overrides, adds extra children and resolves named styles, into one LayoutPlan
/// tree. Each fault writes one line (file, node path) and drops only what it concerns.

#include <optional>
#include <string>
#include <vector>

#include "LayoutPlan.h"

namespace engine {

class LayoutReader;

class LayoutExpander {
public:
    explicit LayoutExpander(LayoutReader& reader) : m_reader(reader) {}
    /// The expanded tree of the file (a package name such as "ccb/page_100.json").
    std::optional<LayoutPlan> expand(const std::string& file);

private:
    std::optional<LayoutPlan> expandFile(const std::string& file, const std::shared_ptr<LayoutScope>& parent,
                                         const std::string& sitePath, const std::string& siteFile);
    std::optional<LayoutPlan> expandNode(const Json::Value& json, const std::shared_ptr<LayoutScope>& scope,
                                         const std::string& path);
    std::optional<LayoutPlan> expandInclude(const Json::Value& json, const std::shared_ptr<LayoutScope>& scope,
                                            const std::string& path);
    void expandChildren(const Json::Value& list, LayoutPlan& into, const std::shared_ptr<LayoutScope>& scope,
                        const std::string& path);
    void applyOverrides(const Json::Value& overrides, LayoutPlan& root, const std::string& file,
                        const std::string& path);
    void resolveStyles(LayoutPlan& plan);
    bool mergeStyle(const Json::Value& names, Json::Value& into, const LayoutPlan& plan, int depth);

    LayoutReader& m_reader;
    std::vector<std::string> m_including;
};

}  // namespace engine
