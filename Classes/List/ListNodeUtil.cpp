/*
 * Turns nodes designed in a layout into something code can use: a template label is cloned with
 * new text, and a placeholder is traded for the rectangle it covered.
 */
#include "List/ListNodeUtil.h"

engine::Label* ListNodeUtil::copyLabel(const engine::Label* source, const std::string& text) {
    if (!source) return engine::Label::create(text, engine::Label::kDefaultFont, engine::Label::kDefaultFontSize);
    engine::Label* label =
        engine::Label::create(text, source->getFontName(), source->getFontSize(), source->getDimensions(),
                              source->getHorizontalAlignment(), source->getVerticalAlignment());
    label->setAnchorPoint(source->getAnchorPoint());
    label->setPosition(source->getPosition());
    label->setColor(source->getColor());
    return label;
}

engine::Rect ListNodeUtil::takeRect(engine::Node* placeholder) {
    if (!placeholder) return {};
    const engine::Size size(placeholder->getContentSize().width * placeholder->getScaleX(),
                            placeholder->getContentSize().height * placeholder->getScaleY());
    // The position marks the anchor point, so the anchor's share is taken off: x 100, width 200,
    // scale 0.5 and anchor 0.5 give width 100 and origin x 50.
    const engine::Vec2 anchor = placeholder->getAnchorPoint();
    const engine::Vec2 origin(placeholder->getPositionX() - anchor.x * size.width,
                              placeholder->getPositionY() - anchor.y * size.height);
    // Comes after every read, as removal may free the placeholder.
    placeholder->removeFromParent(true);
    return {origin, size};
}
