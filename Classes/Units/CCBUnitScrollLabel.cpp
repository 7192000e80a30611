/*
 * Turns a laid-out label into scrolling text by moving it into a new scroll view that takes over
 * its box and position.
 */
#include "Units/CCBUnitScrollLabel.h"

#include <algorithm>

#include "engine/Log.h"

void CCBUnitScrollLabel::config(const std::string& text, int touchPriority) {
    // The strong reference keeps the label alive between leaving this node and joining the
    // container.
    engine::RefPtr<engine::Label> label(getChildByTag<engine::Label>(kLabelTag));
    if (!label) {
        engine::logMissing("scroll label: no label (child 1)");
        return;
    }
    const engine::Size area = label->getDimensions();
    // Height 0 lets the label grow with its text, so its full height can be measured below.
    label->setDimensions({area.width, 0});
    PNScrollView* view = PNScrollView::create(touchPriority, area);
    if (!view) return;
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setPosition(label->getPosition());
    addChild(view);
    m_scrollView = view;
    label->removeFromParent(false);
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    label->setVerticalAlignment(engine::TextVAlignment::Top);
    view->getContainer()->addChild(label.get());
    label->setString(text);
    // In a box 200 high, text of 500 gives height 500 and offset 200 - 500 = -300; text of 120
    // gives height 200 and offset 0.
    const float height = std::max(area.height, label->getContentSize().height);
    label->setDimensions({area.width, height});
    view->setContentSize({area.width, height});
    // The top of the text shows first.
    view->setContentOffset({0, area.height - height});
    m_label = label.get();
}

void CCBUnitScrollLabel::setString(const std::string& text) {
    // config takes the label out of this node's children, so afterwards it is reached through
    // m_label.
    if (engine::Label* label = m_label.get()) {
        label->setString(text);
    } else if (auto* unconfigured = getChildByTag<engine::Label>(kLabelTag)) {
        unconfigured->setString(text);
    }
}
