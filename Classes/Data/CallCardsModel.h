#pragma once
/// Recruiting: the chosen draw kind, its countdown, the prize pools of kinds 1-4 and the
/// ten-draw price of each kind.

#include <array>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class CallCardsModel : public engine::Ref {
public:
    static constexpr int kKinds = 4;
    static CallCardsModel* getInstance();

    void parseFristConfigId(JsonView list) { parsePool(list, 0); }
    void parseSecondConfigId(JsonView list) { parsePool(list, 1); }
    void parseThirdConfigId(JsonView list) { parsePool(list, 2); }
    void parseForthConfigId(JsonView list) { parsePool(list, 3); }

    [[nodiscard]] int gettype() const { return m_type; }
    void settype(int v) { m_type = v; }
    [[nodiscard]] int getLeftTime() const { return m_leftTime; }
    void setLeftTime(int v) { m_leftTime = v; }
    /// The prize pool of kind 1-4; empty for another kind.
    [[nodiscard]] const std::vector<int>& getPool(int kind) const;
    /// The ten-draw price of kind 1-4 (0 for another kind); set from the recruiting replies.
    [[nodiscard]] int getTenPrice(int kind) const;
    void setTenPrice(int kind, int price);

private:
    void parsePool(JsonView list, int index);
    int m_type = 0, m_leftTime = 0;
    std::array<std::vector<int>, kKinds> m_pools;
    std::array<int, kKinds> m_tenPrices{};
};
