#pragma once
/// A row of the recruiting list: the draw kind's pictures and its free-draw or event countdown.

#include "frame/ScrollListItemRenderer.h"

class CallHeroItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kTimeTag = 500;
    static constexpr int kNextFreeTag = 501;
    static constexpr int kTimeZ = 10;
    static constexpr int kLastPermanentKind = 3;
    static constexpr int kLastKind = 5;

    static CallHeroItemRenderer* create(int kind, int seconds);
    void renderItem() override;

    [[nodiscard]] int getCurrentTag() const { return m_kind; }
    void setCurrentTag(int kind) { m_kind = kind; }
    [[nodiscard]] int getTime() const { return m_time; }
    void setTime(int seconds) { m_time = seconds; }

    /// Draws the countdown of a permanent kind: the time to the next free draw while `counting`
    /// (down to 0:0:0), otherwise "free".
    void showFreeTime(bool counting);

private:
    [[nodiscard]] engine::Vec2 timePlace() const;
    int m_kind = 1;
    int m_time = 0;
};
