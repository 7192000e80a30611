#pragma once
/// The news ticker of the home and lucky-cat pages: one message at a time, picked at random,
/// scrolls right to left over a bar. It holds its labels weakly, so it is harmless after the
/// page that shows it has gone.

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

class SystemBroadcast : public engine::Ref {
public:
    static constexpr float kSpeed = 70;

    static SystemBroadcast* create() { return engine::makeWith<SystemBroadcast>(); }

    /// Hides the template, stretches the bar and starts with a first message.
    /// `luckyCat` takes the lucky-cat lines instead of the player's broadcast list.
    void buildWithStubLabel(engine::Sprite* bar, engine::Label* stub, bool luckyCat);
    /// Removes `previous` and starts the next message; stops when there is none.
    void showNext(engine::Node* previous);
    /// Removes the moving copy, which stops the ticker.
    void end();

    [[nodiscard]] engine::Label* movingLabel() const { return m_moving.get(); }

private:
    [[nodiscard]] const std::vector<std::string>& messages() const;

    engine::WeakPtr<engine::Label> m_stub;
    engine::WeakPtr<engine::Label> m_moving;
    int m_index = -1;
    bool m_luckyCat = false;

    static inline bool s_placed = false;
    static inline float s_scrollWidth = 0;
    static inline float s_startX = 0;
    static inline float s_textY = 0;
};
