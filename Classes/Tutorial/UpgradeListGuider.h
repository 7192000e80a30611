#pragma once
/// The hero-upgrade guide's steps: from the hero hub through feeding a hero.

#include "Tutorial/GuideBase.h"
#include "engine/Ref.h"

class UpgradeListGuider : public engine::Ref, public GuideBase {
public:
    UpgradeListGuider() { UpgradeListGuider::inputStep(); }
    void inputStep() override {
        m_steps = {"hero",
                   "hero_Upgrade",
                   "hero_Upgrade_pick",
                   "hero_Upgrade_list",
                   "hero_Upgrade_list_confirm",
                   "hero_Upgrade_confirm",
                   "hero_Upgrade_end"};
    }
};
