#include "frame/Display.h"

#include <cmath>
#include <functional>
#include <list>
#include <string_view>

#include <fmt/format.h>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

namespace {
constexpr float kDegrees = 3.14159265f / 180;
constexpr float kStrokeStep = 15;

/// Finished outlines of labels, as pixels, the most recently used first, within a byte budget.
/// A panel of heads makes the same few outlined numbers again each time it is built; the copies
/// are drawn once per look and later outlines of that look only upload the pixels. Pixels rather
/// than textures: a texture would outlive the pages that showed it and, drawn into a render
/// target, be lost with the video device.
class KeptOutlines {
public:
    static constexpr std::size_t kBudgetBytes = std::size_t(4) << 20;

    const engine::Image* find(const std::string& key) {
        for (auto it = m_order.begin(); it != m_order.end(); ++it) {
            if (it->first != key) continue;
            m_order.splice(m_order.begin(), m_order, it);
            return &it->second;
        }
        return nullptr;
    }

    void add(const std::string& key, engine::Image picture) {
        const std::size_t bytes = picture.pixels().size();
        if (bytes == 0 || bytes > kBudgetBytes) return;
        m_order.emplace_front(key, std::move(picture));
        m_bytes += bytes;
        while (m_bytes > kBudgetBytes) {
            m_bytes -= m_order.back().second.pixels().size();
            m_order.pop_back();
        }
    }

private:
    std::list<std::pair<std::string, engine::Image>> m_order;
    std::size_t m_bytes = 0;
};

KeptOutlines& keptOutlines() {
    static KeptOutlines outlines;
    return outlines;
}

/// Everything that decides how a label's outline looks: the label's own pixels (its text, face,
/// box and colour), how it is placed and turned in the outline, and the outline's size, colour
/// and density. Empty for other nodes, for labels whose children would be drawn into the
/// outline too, and for labels drawn through an effect.
std::string outlineKey(engine::Node* node, float size) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || label->getChildrenCount() != 0 || label->getSubtreeEffect()) return {};
    const engine::Image pixels = label->renderImage();
    const auto& px = pixels.pixels();
    const std::size_t digest =
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(px.data()), px.size()));
    const engine::Color3B c = label->getDisplayedColor();
    // The transform without the position: scale, rotation, turn and anchor.
    const engine::Affine t = label->nodeToParentTransform();
    const engine::Vec2 at = label->getPosition();
    return fmt::format("{}|{}|{}x{}|{}|{}|{},{},{},{}|{},{},{},{},{},{}|{}|{}", label->getString(), digest,
                       pixels.width(), pixels.height(), label->getFontName(), label->getFontSize(), c.r, c.g, c.b,
                       label->getDisplayedOpacity(), t.a, t.b, t.c, t.d, t.tx - at.x, t.ty - at.y, size,
                       engine::Director::get().contentScale());
}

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
    const int width = int(std::lround(content.width + 2 * size)), height = int(std::lround(content.height + 2 * size));
    if (width <= 0 || height <= 0) return nullptr;
    const SavedLook saved{node->getPosition(), node->getColor(), node->getOpacity(), node->isVisible()};
    node->setColor(colour);
    node->setOpacity(opacity);
    node->setVisible(true);
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Vec2 centre(content.width * anchor.x + size, content.height * anchor.y + size);
    const std::string key = outlineKey(node, size);
    const engine::Image* kept = key.empty() ? nullptr : keptOutlines().find(key);
    engine::RenderTexture* outline = kept ? engine::RenderTexture::createWithImage(*kept, width, height)
                                          : engine::RenderTexture::create(width, height);
    if (outline && !kept) {
        // Copies blend normally: an additive blend would leave the texture's alpha, and so the
        // outline, invisible, while an opaque colour drawn normally looks the same.
        outline->begin();
        for (int i = 0; i < kStrokeCopies; ++i) {
            const float a = float(i) * kStrokeStep * kDegrees;
            node->setPosition(centre + engine::Vec2(size * std::sin(a), size * std::cos(a)));
            outline->drawNode(*node);
        }
        outline->end();
        // Without a renderer nothing was drawn, and the empty picture is not the outline.
        if (!key.empty() && engine::Director::get().renderer()) keptOutlines().add(key, outline->newImage());
    }
    node->setPosition(saved.position);
    node->setColor(saved.colour);
    node->setOpacity(saved.opacity);
    node->setVisible(saved.visible);
    if (!outline) return nullptr;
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
