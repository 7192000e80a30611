/*
 * Holds a scroll view's content and claims touches that hit the content where the parent's window
 * does not show it. Nodes gathered by addContain appear only once showAllChild runs.
 */
#include "List/PNContainLayer.h"

#include "List/PNScrollView.h"

bool PNContainLayer::init(int priority) {
    if (!Layer::init()) return false;
    setTouchPriority(priority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void PNContainLayer::addContain(engine::Node* node) {
    if (node) m_contents.emplace_back(node);
}

void PNContainLayer::showAllChild() {
    removeAllChildren(true);
    float height = 0;
    float width = 0;
    for (const auto& node : m_contents) {
        // Nodes 40 and 60 high stand at y 0 and 40, giving a content height of 100.
        node->setPosition(0, height);
        addChild(node.get());
        height += node->getContentSize().height;
        width = node->getContentSize().width;
    }
    setContentSize({width, height});
}

bool PNContainLayer::ccTouchBegan(engine::Touch* touch) {
    auto* view = dynamic_cast<PNScrollView*>(getParent());
    if (!view || !isShownOnScreen()) return false;
    const engine::Rect content(0, 0, getContentSize().width, getContentSize().height);
    if (!content.contains(convertToNodeSpace(touch->getLocation()))) return false;
    // True claims the touch, and swallowing then keeps it from handlers further down.
    return !view->getVisableRect().contains(view->convertToNodeSpace(touch->getLocation()));
}
