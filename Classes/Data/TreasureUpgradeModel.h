#pragma once
/// What raising a treasure's star costs: entry k applies to treasures of star k + 1.

#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/QxEventDispatcher.h"

class TreasureUpgradeModel : public engine::Ref, public QxEventDispatcher {
public:
    static TreasureUpgradeModel* getInstance();
    void parseTreasurConfig(JsonView list);
    /// The upgrade item of a star and the number of its places; 0 for a star the rules (or one
    /// of their lists) hold no entry for.
    [[nodiscard]] int materialOf(int star) const { return entry(confId, star); }
    [[nodiscard]] int placesOf(int star) const { return entry(number, star); }
    std::vector<int> style, confId, number;

private:
    [[nodiscard]] int entry(const std::vector<int>& list, int star) const {
        const bool known = star >= 1 && static_cast<std::size_t>(star) <= confId.size() &&
                           static_cast<std::size_t>(star) <= number.size();
        return known ? list[static_cast<std::size_t>(star - 1)] : 0;
    }
};
