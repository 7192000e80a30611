#pragma once
/// Placing, sizing and outlining nodes: add with an alignment, place against a rectangle or
/// another node, fit into a box, nudge, pulse, and draw an outline under a picture.

#include <cstdint>

#include "engine/Geometry.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

class Display {
public:
    /// The anchor a node is placed by; anything else is the centre.
    enum Align {
        TopLeft = 1,
        TopCentre = 2,
        TopRight = 3,
        RightMiddle = 4,
        BottomRight = 5,
        BottomCentre = 6,
        BottomLeft = 7,
        LeftMiddle = 8,
        Centre = 0,
    };
    static constexpr float kStrokeSize = 1.2f;
    static constexpr int kStrokeCopies = 24;

    [[nodiscard]] static engine::Vec2 anchorOf(int align);

    /// The node leaves its old parent (alive) and joins `parent` at z (or its own z).
    static void add(engine::Node* node, engine::Node* parent, int z);
    static void add(engine::Node* node, engine::Node* parent);
    static void add(engine::Node* node, engine::Node* parent, engine::Vec2 at);
    static void add(engine::Node* node, engine::Node* parent, float x, float y);
    static void add(engine::Node* node, engine::Node* parent, float x, float y, int align);
    static void locate(engine::Node* node, float x, float y, int align);
    /// Located with `align` at the point of `rect` named by `side`, plus (dx, dy).
    static void moveToBounds(engine::Node* node, const engine::Rect& rect, float dx, float dy, int align, int side);
    static void moveTogether(engine::Node* node, const engine::Node* other, float dx, float dy, int align, int side);
    /// Scales uniformly to fit (w, h) (h ≤ 0 means w); with `fit` a smaller node grows to fit.
    static void restrain(engine::Node* node, float w, float h, bool fit);
    static void restrain(engine::Node* node, float w, float h) { restrain(node, w, h, false); }
    static void restrain(engine::Node* node, float s) { restrain(node, s, s, false); }
    static void restrainFit(engine::Node* node, float w, float h) { restrain(node, w, h, true); }
    static void moveBy(engine::Node* node, float dx, float dy);
    static void moveXBy(engine::Node* node, float dx) { moveBy(node, dx, 0); }
    static void moveYBy(engine::Node* node, float dy) { moveBy(node, 0, dy); }
    /// Scale := startScale, then forever scale by `factor` in `duration` and back.
    static void playZoomInOut(engine::Node* node, float duration, float factor, float startScale);
    /// An outline of the node (a picture or a label) drawn 24 times around it into a texture,
    /// put under it in its parent; null when the node has no size or nothing draws.
    static engine::RenderTexture* createStroke(engine::Node* node, float size, engine::Color3B colour,
                                               std::uint8_t opacity, bool visible);
    static engine::RenderTexture* createStroke(engine::Node* node, float size = kStrokeSize) {
        return createStroke(node, size, engine::Color3B::black(), 255, true);
    }
};
