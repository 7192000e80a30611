#pragma once
/// A passive skill that shows its effect on several fighters: one tuple per fighter, kept as four
/// columns of equal length.

#include <vector>

#include "frame/VOBase.h"

class BattleSkillEffect : public VOBase {
public:
    static BattleSkillEffect* create(const Json::Value& entry);
    /// [owner, skill id, [[target, value shown, immunity flag, line offset], …]]; false when the
    /// owner or the skill id is missing. Short tuples are skipped with a log line.
    bool initWithValue(const Json::Value& entry) override;
    /// Drops tuple i from all four columns.
    void eraseTuple(std::size_t i);
    [[nodiscard]] std::size_t size() const { return t0.size(); }

    int owner = 0;
    int skillId = 0;
    /// Target hIds.
    std::vector<int> t0;
    /// Values shown.
    std::vector<int> t1;
    /// 1 adds the owner's immunity picture.
    std::vector<int> t2;
    /// Line offsets.
    std::vector<int> t3;
};
