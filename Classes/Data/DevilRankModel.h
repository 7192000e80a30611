#pragma once
/// The devil-king rankings: the current and the last, each as rank id, name and damage.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

struct DevilRanking {
    std::vector<int> rankId;
    std::vector<std::string> name;
    std::vector<int> killHp;
};

class DevilRankModel : public engine::Ref {
public:
    static DevilRankModel* getInstance();
    /// A list that is no array leaves the ranking as it was; elements that are no record are left out.
    void parseCurrentRank(JsonView list) { parseRank(list, m_current); }
    void parseLastRank(JsonView list) { parseRank(list, m_last); }
    [[nodiscard]] const DevilRanking& current() const { return m_current; }
    [[nodiscard]] const DevilRanking& last() const { return m_last; }

private:
    static void parseRank(JsonView list, DevilRanking& into);
    DevilRanking m_current, m_last;
};
