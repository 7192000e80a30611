#pragma once
/// First pass of a layout read: reads the file and every file it includes, merges include
/// sites and overrides, adds extra children and resolves named styles, into one LayoutPlan
/// tree. Each fault writes one line (file, node path) and drops only what it concerns. It
/// tells which files the tree was made of, and whether any fault was met on the way.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LayoutPlan.h"
#include "LayoutPlans.h"

namespace engine {

class LayoutReader;

class LayoutExpander {
public:
    explicit LayoutExpander(LayoutReader& reader) : m_reader(reader) {}
    /// The expanded tree of the file (a package name such as "ccb/page_100.json").
    std::optional<LayoutPlan> expand(const std::string& file);

    /// The files read for the tree (the styles file among them when a style was looked up).
    [[nodiscard]] const std::vector<LayoutSource>& sources() const { return m_sources; }
    /// Whether the tree was made without one fault: only then is it the same each time.
    [[nodiscard]] bool faultless() const { return m_faults == 0; }

private:
    void fault(std::string_view file, std::string_view path, std::string_view what);
    const Json::Value& useStyles();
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
    std::vector<LayoutSource> m_sources;
    bool m_stylesUsed = false;
    int m_faults = 0;
};

}  // namespace engine
