#pragma once
/// The scroll view of every scrolling area: the engine's view, listening at its owner's touch
/// priority so that it stands among the page's or popup's own handlers.

#include "engine/ScrollView.h"

class PNScrollView : public engine::ScrollView {
public:
    /// Null when the engine's view cannot be made; a null container gives an empty layer.
    static PNScrollView* create(int priority, engine::Size viewSize, engine::Node* container = nullptr) {
        return engine::make<PNScrollView>(priority, viewSize, container);
    }
    bool init(int priority, engine::Size viewSize, engine::Node* container);

    /// The window in the view's own coordinates: (0, 0, view width, view height).
    [[nodiscard]] engine::Rect getVisableRect() const;
    /// Where the content stands (its offset); (0, 0) without content.
    [[nodiscard]] engine::Vec2 getContainLayerPoi() const;
};
