#pragma once
/// How many buffs of each job a fighter carries. Any job id is counted, and a count never falls
/// below 0, so a removal the record did not add first changes nothing.

#include <map>

class BattleBuffCounts {
public:
    [[nodiscard]] int count(int job) const {
        auto it = m_counts.find(job);
        return it == m_counts.end() ? 0 : it->second;
    }
    int add(int job) { return ++m_counts[job]; }
    /// The count left; 0 stays 0.
    int remove(int job) {
        auto it = m_counts.find(job);
        if (it == m_counts.end() || it->second <= 0) return 0;
        return --it->second;
    }
    void clear() { m_counts.clear(); }

private:
    std::map<int, int> m_counts;
};
