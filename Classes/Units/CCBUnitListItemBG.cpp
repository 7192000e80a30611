/*
 * Keeps two pictures as tagged children and shows one of them by the selected state. The children
 * come from a layout or from buildNoCCB, and either way the size is fitted and the state drawn
 * once they exist.
 */
#include "Units/CCBUnitListItemBG.h"

#include "engine/Sprite.h"

namespace {

constexpr const char* kRow = "p01_common/bg_list_item.png";
constexpr const char* kRowSelected = "p01_common/bg_list_item_selected.png";
constexpr const char* kNamedRow = "p01_common/bg_list_item_named.png";
constexpr const char* kNamedRowSelected = "p01_common/bg_list_item_named_selected.png";

engine::Sprite* cornerSprite(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    // Both pictures start at the row's lower left corner, so swapping them does not shift the
    // ground.
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

}  // namespace

CCBUnitListItemBG* CCBUnitListItemBG::createNoCCB(bool named) {
    CCBUnitListItemBG* ground = create();
    ground->buildNoCCB(named);
    return ground;
}

void CCBUnitListItemBG::buildNoCCB(bool named) {
    addChild(cornerSprite(named ? kNamedRow : kRow), 0, kNormalTag);
    addChild(cornerSprite(named ? kNamedRowSelected : kRowSelected), 0, kSelectedTag);
    fitToNormal();
    renderSelectedState();
}

void CCBUnitListItemBG::renderSelectedState() {
    if (engine::Node* normal = getChildByTag(kNormalTag)) normal->setVisible(!getSelected());
    if (engine::Node* selected = getChildByTag(kSelectedTag)) selected->setVisible(getSelected());
}

void CCBUnitListItemBG::onCCBLoaded() {
    fitToNormal();
    renderSelectedState();
}

void CCBUnitListItemBG::fitToNormal() {
    // The normal picture alone sets the size, even while the row is selected.
    if (engine::Node* normal = getChildByTag(kNormalTag)) setContentSize(normal->getContentSize());
}
