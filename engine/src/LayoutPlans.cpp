/*
 * Keeps expanded trees in a list ordered by use, a map from key to list position and a running sum
 * of bytes; the three must change together. A lookup drops a stale tree and moves a good one to
 * the front, and adding a tree evicts from the back.
 */
#include "LayoutPlans.h"

#include <algorithm>
#include <iterator>

#include "LayoutDocuments.h"

namespace engine {

LayoutPlans& LayoutPlans::get() {
    static LayoutPlans plans;
    return plans;
}

void LayoutPlans::drop(std::list<Kept>::iterator it) {
    // The bytes and the key are read through the iterator, so the list entry has to be erased
    // last.
    m_bytes -= it->bytes;
    m_byKey.erase(it->key);
    m_kept.erase(it);
}

std::shared_ptr<const LayoutPlan> LayoutPlans::find(const std::string& key) {
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end()) return nullptr;
    const auto it = found->second;
    // The documents are held by the entry, so a document parsed anew can never sit at the
    // address of the one the tree was made of.
    const bool current = std::all_of(it->sources.begin(), it->sources.end(), [](const LayoutSource& s) {
        return LayoutDocuments::get().read(s.file).value == s.document;
    });
    if (!current) {
        drop(it);
        return nullptr;
    }
    // Splicing relinks the entry without copying it, so the iterator stored in m_byKey stays
    // valid.
    m_kept.splice(m_kept.begin(), m_kept, it);
    return it->plan;
}

void LayoutPlans::keep(const std::string& key, std::shared_ptr<const LayoutPlan> plan,
                       std::vector<LayoutSource> sources) {
    std::uintmax_t bytes = 0;
    for (const LayoutSource& s : sources) bytes += s.bytes;
    // A tree too big on its own is turned away before anything is dropped; this also means the
    // eviction loop below stops before it reaches the new entry.
    if (bytes > kBudgetBytes) return;
    if (auto it = m_byKey.find(key); it != m_byKey.end()) drop(it->second);
    m_kept.push_front({key, std::move(plan), std::move(sources), bytes});
    m_byKey[key] = m_kept.begin();
    m_bytes += bytes;
    while (m_bytes > kBudgetBytes) drop(std::prev(m_kept.end()));
}

void LayoutPlans::clear() {
    m_kept.clear();
    m_byKey.clear();
    m_bytes = 0;
}

}  // namespace engine
