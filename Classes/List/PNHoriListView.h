#pragma once
/// A horizontal strip of equally wide nodes that the player drags sideways, starting at its
/// left end.

#include "List/PNListViewBase.h"

class PNHoriListView : public PNListViewBase {
public:
    /// Each node stands this far in from the left of its slot and from the bottom.
    static constexpr float kMargin = 7;

    /// Null when the engine's views cannot be made.
    static PNHoriListView* createWith(int itemWidth, int priority, engine::Size viewSize, const Items& items) {
        return engine::make<PNHoriListView>(itemWidth, priority, viewSize, items);
    }
    /// The strip takes the placeholder's place, size, z order and tag in its parent, and the
    /// placeholder goes. Null (and a log line) without a placeholder.
    static PNHoriListView* createWithCcb(engine::Node* placeholder, int itemWidth, int priority, const Items& items);
    bool init(int itemWidth, int priority, engine::Size viewSize, const Items& items);

protected:
    [[nodiscard]] engine::Size contentSizeFor(std::size_t count) const override;
    void placeItem(engine::Node* item, std::size_t index, engine::Size content) override;
    [[nodiscard]] engine::Vec2 startOffset() const override { return {0, 0}; }
};
