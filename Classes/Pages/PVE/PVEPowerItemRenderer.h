#pragma once
/// The star-reward row at the top of a finished map's stage list: locked until every stage has
/// full stars, then a button to take the stamina, then the text that it was taken.

#include "frame/ScrollListItemRenderer.h"

enum class PowerRewardState { notEarned = 0, ready = 1, taken = 2 };

class PVEPowerItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kIcon = "p01_common/img_power.png";
    static constexpr const char* kShine = "p30_pve/shiningRounds.png";
    static constexpr int kShineTag = 10;
    static constexpr float kShineScale = 0.35f;
    static constexpr float kShineSeconds = 0.5f;

    static PVEPowerItemRenderer* create(PowerRewardState state) {
        auto* renderer = engine::makeWith<PVEPowerItemRenderer>();
        renderer->setState(state);
        return renderer;
    }

    /// The height of a stage row, which every row of the stage list is given.
    [[nodiscard]] static float slotHeight();

    void renderItem() override;
    [[nodiscard]] PowerRewardState getState() const { return m_state; }
    void setState(PowerRewardState state) { m_state = state; }

private:
    PowerRewardState m_state = PowerRewardState::notEarned;
};
