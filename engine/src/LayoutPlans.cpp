#include "LayoutPlans.h"

#include <algorithm>

#include "LayoutDocuments.h"

namespace engine {

LayoutPlans& LayoutPlans::get() {
    static LayoutPlans plans;
    return plans;
}

std::shared_ptr<const LayoutPlan> LayoutPlans::find(const std::string& key) {
    auto it = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.key == key; });
    if (it == m_kept.end()) return nullptr;
    // The documents are held by the entry, so a document parsed anew can never sit at the
    // address of the one the tree was made of.
    const bool current = std::all_of(it->sources.begin(), it->sources.end(), [](const LayoutSource& s) {
        return LayoutDocuments::get().read(s.file).value == s.document;
    });
    if (!current) {
        m_bytes -= it->bytes;
        m_kept.erase(it);
        return nullptr;
    }
    m_kept.splice(m_kept.begin(), m_kept, it);
    return it->plan;
}

void LayoutPlans::keep(const std::string& key, std::shared_ptr<const LayoutPlan> plan,
                       std::vector<LayoutSource> sources) {
    std::uintmax_t bytes = 0;
    for (const LayoutSource& s : sources) bytes += s.bytes;
    if (bytes > kBudgetBytes) return;
    if (auto it = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.key == key; });
        it != m_kept.end()) {
        m_bytes -= it->bytes;
        m_kept.erase(it);
    }
    m_kept.push_front({key, std::move(plan), std::move(sources), bytes});
    m_bytes += bytes;
    while (m_bytes > kBudgetBytes) {
        m_bytes -= m_kept.back().bytes;
        m_kept.pop_back();
    }
}

void LayoutPlans::clear() {
    m_kept.clear();
    m_bytes = 0;
}

}  // namespace engine
