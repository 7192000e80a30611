#pragma once
/// A number that counts up or down in a label, one step a frame, then stops on its target.
/// It stands beside the label; when the label goes first, it stops and leaves.

#include <string>

#include "engine/Label.h"
#include "engine/Node.h"

class LabelNumberStepper : public engine::Node {
public:
    static constexpr int kDefaultSteps = 20;
    static constexpr const char* kDefaultFormat = "%d";

    static LabelNumberStepper* create(engine::Label* label, int from, int delta, float delay = 0,
                                      int steps = kDefaultSteps, const std::string& format = kDefaultFormat) {
        return engine::make<LabelNumberStepper>(label, from, delta, delay, steps, format);
    }
    using Node::init;
    bool init(engine::Label* label, int from, int delta, float delay, int steps, const std::string& format);

    [[nodiscard]] int value() const { return m_value; }
    [[nodiscard]] int target() const { return m_target; }
    [[nodiscard]] int step() const { return m_step; }

private:
    void start(float);
    void tick(float);
    void finish();

    engine::WeakPtr<engine::Label> m_label;
    int m_value = 0;
    int m_target = 0;
    int m_step = 1;
    std::string m_format;
};
