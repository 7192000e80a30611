#pragma once
/// The dimming layer under dialogs: swallows touches below its priority while visible and
/// turns a tap into its selector's call.

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "frame/CCNode_Selector.h"

class SceneCover : public CCNode_Selector, public engine::LayerColor {
public:
    static constexpr std::uint8_t kOpacity = 153;
    /// Behind popups and the battle dialogue.
    static constexpr int kPopupPriority = -390;
    /// Behind the reward movie.
    static constexpr int kMoviePriority = -499;

    static SceneCover* create(int priority) { return engine::make<SceneCover>(priority); }
    bool init(int priority);
    ~SceneCover() override;

    /// Also moves a registered handler to the new priority.
    void setTouchPriority(int priority);
    [[nodiscard]] bool getActive() const { return m_active; }
    /// Registers or removes the swallowing touch handler; repeating the same value does nothing.
    void setActive(bool active);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

private:
    bool m_active = false;
};
