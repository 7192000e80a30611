#pragma once
/// Runs the hero-upgrade guide: from the hero hub through feeding a hero, a tap at each step.

#include "Tutorial/FunctionGuideStep.h"

class UpgradeListStep : public FunctionGuideStep {
public:
    static UpgradeListStep* create() { return engine::make<UpgradeListStep>(); }
    bool init() { return true; }
    using GuideStepBase::init;

    GuideBase* initGuider(int kind) override;
    void stepRun() override;
};
