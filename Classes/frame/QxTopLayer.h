#pragma once
/// The scene's top overlay (z 50): holds the waiting spinner and forwards prompts and errors.

#include "engine/Node.h"
#include "engine/Ref.h"

class QxWaitForConnectLayer;

class QxTopLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -200;
    static constexpr int kWaitingTag = 888;
    static constexpr int kWaitingZ = 10;

    static QxTopLayer* getInstance();

    /// Adds and starts the spinner unless it is already up; a flag, not a count.
    void ShowWaiting();
    /// Takes the spinner away when it is up; otherwise nothing.
    void RemoveWaiting();
    [[nodiscard]] bool getIsWating() const { return m_waiting; }

    static void ShowPromt(const char* text);
    static void showError(int code);

    bool init() override;
    /// Claims every touch without swallowing it, so it still reaches what lies below.
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    engine::RefPtr<QxWaitForConnectLayer> m_waitLayer;
    bool m_waiting = false;
};
