#pragma once
/// A gate of a rebirth tower map: the experience tower's gate row with a head in place of the
/// rewards, the gate's own name, and a "cleared" state once its attempts are used up.

#include "Pages/Home/ExpTowerItemRenderer.h"

class TowerListItemRenderer : public ExpTowerItemRenderer {
public:
    static constexpr float kHeadDx = -30.f, kHeadDy = -20.f;
    static constexpr float kNameShift = 100.f;

    static TowerListItemRenderer* create() { return engine::makeWith<TowerListItemRenderer>(); }

    /// Handles the gate's config as this row draws it.
    [[nodiscard]] ExpTowerConfig* getConfig() const { return getExpTowerConfig(); }
    void setConfig(ExpTowerConfig* config) { setExpTowerConfig(config); }

protected:
    [[nodiscard]] bool mapForm() const override { return true; }
};
