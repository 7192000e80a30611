#pragma once
/// The defeat overlay: a dimmed screen, a falling figure with a thud and a shake, and three ways
/// on (grow stronger, recruit, replay). A tap anywhere else continues. It only reports the
/// player's choice; the battlefield decides what each does.

#include "Units/CCBUnitButton.h"
#include "frame/SceneCover.h"

class BattleLossView : public SceneCover {
public:
    static constexpr int kTouchPriority = -499;
    static constexpr int kButtonPriority = -500;
    static constexpr int kUpgradeTag = 31;
    static constexpr int kRecruitTag = 32;
    static constexpr int kReplayTag = 33;
    static constexpr float kButtonsAfter = 1.5f;
    static constexpr const char* kSheet = "p31_battle/failmonkey.plist";

    static BattleLossView* create(engine::Ref* target, Selector upgrade, Selector recruit, Selector replay,
                                  Selector tap) {
        return engine::make<BattleLossView>(target, std::move(upgrade), std::move(recruit), std::move(replay),
                                            std::move(tap));
    }
    bool init(engine::Ref* target, Selector upgrade, Selector recruit, Selector replay, Selector tap);
    void onExit() override;

    [[nodiscard]] CCBUnitButton* button(int tag) const;

private:
    void addButton(int tag, const std::string& caption, Selector selector, engine::Vec2 at);
    void dropFigure();

    Selector m_upgrade, m_recruit, m_replay, m_tap;
    bool m_holdsSheet = false;
};
