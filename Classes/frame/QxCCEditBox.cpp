/*
 * Builds a centred, styled text field; when init refuses the size or backgrounds, the box is
 * deleted and null comes back before any styling is applied.
 */
#include "frame/QxCCEditBox.h"

QxCCEditBox* QxCCEditBox::create(const engine::Size& size, engine::Node* normal, engine::Node* pressed,
                                 engine::Node* disabled) {
    auto* box = new QxCCEditBox();
    if (!box->init(size, normal, pressed, disabled)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    box->setFont(kFont, kFontSize);
    box->setPlaceholderFont(kFont, kFontSize);
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPlaceholderFontColor(kHintColour);
    box->setFontColor(kTextColour);
    return box;
}
