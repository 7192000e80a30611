#pragma once
/// A vertical list of equally high rows, the first at the top, that the player drags up and
/// down; the rows can slide in from the right as the list is shown.

#include "List/PNListViewBase.h"

class PNListView : public PNListViewBase {
public:
    /// Animation types: rows put straight in place, or sliding in from the right.
    static constexpr int kAcNone = 0;
    static constexpr int kAcSlide = 1;
    static constexpr float kSlideSeconds = 0.3f;
    /// A sliding row starts this far short of the view's right edge.
    static constexpr float kSlideStartInset = 50;
    static constexpr int kSlideActionTag = 0x511de;

    /// Null when the engine's views cannot be made.
    static PNListView* createWith(float rowHeight, int priority, engine::Size viewSize, const Items& items) {
        return engine::make<PNListView>(rowHeight, priority, viewSize, items);
    }
    bool init(float rowHeight, int priority, engine::Size viewSize, const Items& items);

    /// Any type but the slide puts the rows in place at once, those still sliding included.
    void setAcType(int type);
    [[nodiscard]] int getAcType() const { return m_acType; }

protected:
    [[nodiscard]] engine::Size contentSizeFor(std::size_t count) const override;
    void placeItem(engine::Node* item, std::size_t index, engine::Size content) override;
    [[nodiscard]] engine::Vec2 startOffset() const override;

private:
    int m_acType = kAcSlide;
};
