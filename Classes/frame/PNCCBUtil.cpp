/*
 * Static helpers that replace or dress nodes a layout has placed. They copy position, scaled size
 * and z order from the given node, and those that remove it read everything they need beforehand,
 * since removal may destroy it.
 */
#include "frame/PNCCBUtil.h"

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/QxCCEditBox.h"

void PNCCBUtil::setLabelFont(engine::Label* label) {
    if (!label) return;
    // A table that names no font leaves the layout's own.
    if (const std::string& font = Lang::fontName(); !font.empty()) label->setFontName(font);
}

// Without a template the label gets the engine's default font and size, so the result can be used
// either way.
engine::Label* PNCCBUtil::copyLabel(const engine::Label* label, const std::string& text) {
    if (!label) return engine::Label::create(text, engine::Label::kDefaultFont, engine::Label::kDefaultFontSize);
    engine::Label* copy =
        engine::Label::create(text, label->getFontName(), label->getFontSize(), label->getDimensions(),
                              label->getHorizontalAlignment(), label->getVerticalAlignment());
    copy->setAnchorPoint(label->getAnchorPoint());
    copy->setPosition(label->getPosition());
    copy->setColor(label->getColor());
    return copy;
}

QxCCEditBox* PNCCBUtil::createInput(engine::Node* placeholder, const std::string& hint) {
    if (!placeholder) return nullptr;
    const engine::Size& content = placeholder->getContentSize();
    // The box is created unscaled, so the placeholder's scale goes into its size: a width of 200
    // at scale 1.5 gives 300 − 10 = 290.
    engine::Size size(content.width * placeholder->getScaleX() - kInputInset,
                      content.height * placeholder->getScaleY());
    QxCCEditBox* box = QxCCEditBox::create(size, engine::Scale9Sprite::create());
    if (!box) return nullptr;
    box->setPosition(placeholder->getPosition());
    box->setPlaceHolder(hint);
    box->setPlaceholderFont(kInputFont, kInputFontSize);
    box->setFont(kInputFont, kInputFontSize);
    box->setFontColor(engine::Color3B::black());
    // A placeholder without a parent still yields a box, which the caller then has to add.
    if (engine::Node* parent = placeholder->getParent()) parent->addChild(box, placeholder->getLocalZOrder());
    return box;
}

engine::ProgressTimer* PNCCBUtil::createbar(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    // Keeps the sprite alive through its removal below, when the parent may have held the last
    // reference.
    engine::RefPtr<engine::Sprite> keep = sprite;
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    // The midpoint at the left edge and a change rate on x alone make the bar grow from left to
    // right at full height.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(kBarStartPercent);
    bar->setPosition(sprite->getPosition());
    if (engine::Node* parent = sprite->getParent()) {
        parent->addChild(bar, sprite->getLocalZOrder());
        sprite->removeFromParent(true);
    }
    return bar;
}

engine::Rect PNCCBUtil::getRect(engine::Node* node) {
    if (!node) return {};
    const engine::Size& content = node->getContentSize();
    // Must come before the removal: the size is a reference into the node, which may be gone
    // afterwards.
    engine::Rect rect(node->getPosition(), {content.width * node->getScaleX(), content.height * node->getScaleY()});
    node->removeFromParent(true);
    return rect;
}
