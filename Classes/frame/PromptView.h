#pragma once
/// The transient message box behind View::prompt: one text, gone on a tap or after 2 s.

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
}

class PromptView : public engine::Layer {
public:
    static constexpr int kDefaultPriority = -600;
    static constexpr float kLifetime = 2.0f;
    static constexpr const char* kLayout = "ccb/layer_prompt";
    static constexpr int kLabelTag = 1;

    static PromptView* create(int priority = kDefaultPriority) { return engine::make<PromptView>(priority); }
    bool init(int priority);

    /// Sets the text; one line is centred, more are left-aligned.
    void show(const std::string& text);
    [[nodiscard]] engine::Label* label() const { return m_label; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

private:
    void expire(float);

    engine::Label* m_label = nullptr;
    float m_lineHeight = 0;
};
