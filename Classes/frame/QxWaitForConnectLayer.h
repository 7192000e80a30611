#pragma once
/// The waiting spinner: turns while a request is in flight and swallows every touch.

#include "engine/Node.h"
#include "engine/Ref.h"
#include "frame/QxEventDispatcher.h"

namespace engine {
class Sprite;
class Action;
}  // namespace engine

class QxWaitForConnectLayer : public engine::Layer, public QxEventDispatcher {
public:
    static constexpr int kTouchPriority = -500;
    static constexpr const char* kSpinnerPicture = "p01_common/public_loadprocess.png";

    static QxWaitForConnectLayer* WaitLayerInit();
    bool initwith();
    /// Replaces the spinner with a fresh one and starts it turning.
    void runLoading();
    [[nodiscard]] engine::Sprite* spinner() const { return m_spinner; }

    bool ccTouchBegan(engine::Touch* touch) override;

private:
    engine::RefPtr<engine::Sprite> m_spinner;
    engine::RefPtr<engine::Action> m_spin;
};
