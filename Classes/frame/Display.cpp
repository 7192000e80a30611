#include "frame/Display.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

namespace {
constexpr float kDegrees = 3.14159265f / 180;
constexpr float kStrokeStep = 15;

/// What drawing the outline changes on the node, put back afterwards.
struct SavedLook {
    engine::Vec2 position;
    engine::Color3B colour;
    std::uint8_t opacity;
    bool visible;
};
}  // namespace

engine::Vec2 Display::anchorOf(int align) {
    switch (align) {
        case TopLeft:
            return {0, 1};
        case TopCentre:
            return {0.5f, 1};
        case TopRight:
            return {1, 1};
        case RightMiddle:
            return {1, 0.5f};
        case BottomRight:
            return {1, 0};
        case BottomCentre:
            return {0.5f, 0};
        case BottomLeft:
            return {0, 0};
        case LeftMiddle:
            return {0, 0.5f};
        default:
            return {0.5f, 0.5f};
    }
}

void Display::add(engine::Node* node, engine::Node* parent, int z) {
    if (!node || !parent) return;
    engine::RefPtr<engine::Node> keep = node;
    if (node->getParent()) node->removeFromParent(false);
    parent->addChild(node, z);
}

void Display::add(engine::Node* node, engine::Node* parent) {
    if (node) add(node, parent, node->getLocalZOrder());
}

void Display::add(engine::Node* node, engine::Node* parent, engine::Vec2 at) {
    if (node) node->setPosition(at);
    add(node, parent);
}

void Display::add(engine::Node* node, engine::Node* parent, float x, float y) { add(node, parent, {x, y}); }

void Display::add(engine::Node* node, engine::Node* parent, float x, float y, int align) {
    locate(node, x, y, align);
    add(node, parent);
}

void Display::locate(engine::Node* node, float x, float y, int align) {
    if (!node) return;
    node->setAnchorPoint(anchorOf(align));
    node->setPosition(x, y);
}

void Display::moveToBounds(engine::Node* node, const engine::Rect& rect, float dx, float dy, int align, int side) {
    const engine::Vec2 a = anchorOf(side);
    locate(node, rect.minX() + a.x * rect.size.width + dx, rect.minY() + a.y * rect.size.height + dy, align);
}

void Display::moveTogether(engine::Node* node, const engine::Node* other, float dx, float dy, int align, int side) {
    if (other) moveToBounds(node, other->getBoundingBox(), dx, dy, align, side);
}

void Display::restrain(engine::Node* node, float w, float h, bool fit) {
    if (!node) return;
    if (h <= 0) h = w;
    const engine::Size& size = node->getContentSize();
    if (size == engine::Size(w, h)) return;
    if (size.width <= 0 || size.height <= 0 || w <= 0) return;  // nothing to scale, or nowhere to fit
    if (!fit && size.width <= w && size.height <= h) return;
    node->setScale(size.width / size.height > w / h ? w / size.width : h / size.height);
}

void Display::moveBy(engine::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->getPosition() + engine::Vec2(dx, dy));
}

void Display::playZoomInOut(engine::Node* node, float duration, float factor, float startScale) {
    if (!node) return;
    node->setScale(startScale);
    auto* grow = engine::ScaleBy::create(duration, factor);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(grow, grow->reverse())));
}

engine::RenderTexture* Display::createStroke(engine::Node* node, float size, engine::Color3B colour,
                                             std::uint8_t opacity, bool visible) {
    if (!node) return nullptr;
    const engine::Size content = node->getContentSize();
    engine::RenderTexture* outline = engine::RenderTexture::create(int(std::lround(content.width + 2 * size)),
                                                                   int(std::lround(content.height + 2 * size)));
    if (!outline) return nullptr;
    const SavedLook saved{node->getPosition(), node->getColor(), node->getOpacity(), node->isVisible()};
    node->setColor(colour);
    node->setOpacity(opacity);
    node->setVisible(true);
    // Copies blend normally: an additive blend would leave the texture's alpha, and so the
    // outline, invisible, while an opaque colour drawn normally looks the same.
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Vec2 centre(content.width * anchor.x + size, content.height * anchor.y + size);
    outline->begin();
    for (int i = 0; i < kStrokeCopies; ++i) {
        const float a = float(i) * kStrokeStep * kDegrees;
        node->setPosition(centre + engine::Vec2(size * std::sin(a), size * std::cos(a)));
        outline->drawNode(*node);
    }
    outline->end();
    node->setPosition(saved.position);
    node->setColor(saved.colour);
    node->setOpacity(saved.opacity);
    node->setVisible(saved.visible);
    outline->setPosition(saved.position +
                         engine::Vec2(content.width * (0.5f - anchor.x), content.height * (0.5f - anchor.y)));
    if (engine::Node* parent = node->getParent()) {
        engine::RefPtr<engine::Node> keep = node;
        const int z = node->getLocalZOrder();
        parent->addChild(outline, z);
        node->removeFromParent(false);
        parent->addChild(node, z);
    }
    outline->setVisible(visible);
    return outline;
}
