#pragma once
/// Expanded layout trees kept by file: a page opened again, and every row of a list, reads the
/// same file, and merging its includes, overrides and styles is much of a read. A tree is
/// served again only while every file it was made of is the very document the layout files
/// hold now (a file changed on disk is parsed anew, and so no longer matches). Trees are
/// dropped, least recently used first, beyond a budget counted in bytes of their files.

#include <json/value.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "LayoutPlan.h"

namespace engine {

/// One file a tree was made of, as it was parsed then.
struct LayoutSource {
    std::string file;
    std::shared_ptr<const Json::Value> document;
    std::uintmax_t bytes = 0;
};

class LayoutPlans {
public:
    /// Room for every layout of the package several times over.
    static constexpr std::uintmax_t kBudgetBytes = std::uintmax_t(4) << 20;

    static LayoutPlans& get();
    /// The tree kept under `key`, when its files are unchanged; null otherwise.
    std::shared_ptr<const LayoutPlan> find(const std::string& key);
    /// Keeps a tree made without a fault from `sources`.
    void keep(const std::string& key, std::shared_ptr<const LayoutPlan> plan, std::vector<LayoutSource> sources);
    void clear();
    [[nodiscard]] std::size_t size() const { return m_kept.size(); }

private:
    struct Kept {
        std::string key;
        std::shared_ptr<const LayoutPlan> plan;
        std::vector<LayoutSource> sources;
        std::uintmax_t bytes = 0;
    };
    void drop(std::list<Kept>::iterator it);

    /// Most recently used first, and found by key.
    std::list<Kept> m_kept;
    std::unordered_map<std::string, std::list<Kept>::iterator> m_byKey;
    std::uintmax_t m_bytes = 0;
};

}  // namespace engine
