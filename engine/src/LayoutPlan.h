#pragma once
/// A layout node after includes, overrides and styles are resolved, before any node is made:
/// its final properties, its children, and the file it was written in. A plan is never changed
/// by building from it, so one plan serves every read of its file.

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One file as read in one place: the page's own file, or an include of another file.
struct LayoutScope {
    std::string file;
    std::shared_ptr<LayoutScope> parent;
};

struct LayoutPlan {
    Json::Value props{Json::objectValue};
    std::vector<LayoutPlan> children;
    std::shared_ptr<LayoutScope> scope;
    /// The root of an included (or the first) file: its member, selector and custom keys are
    /// those of the place that includes it and belong to the including owner.
    bool scopeRoot = false;
    /// For messages: "Page100/backBtn/Sprite[0]".
    std::string path;
    /// The file that holds the node's place (the including file for a scope root).
    std::string siteFile;
};

}  // namespace engine
