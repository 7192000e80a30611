#pragma once
/// Runs the open-box guide: from the home page to the first box in the bag, a tap at each step.

#include "Tutorial/FunctionGuideStep.h"

class OpenBoxListStep : public FunctionGuideStep {
public:
    static OpenBoxListStep* create() { return engine::make<OpenBoxListStep>(); }
    bool init() { return true; }
    using GuideStepBase::init;

    GuideBase* initGuider(int kind) override;
    void stepRun() override;
};
