/*
 * Builds buttons from a sprite, a picture file or a layout, and turns a touch into a scale change,
 * a sound and the owner's handler. The loadFromCCB overloads end in one layout read, and null from
 * it passes through them. During that read the background and label are bound by name, then by
 * tag, and onCCBLoaded settles size and hit area from them. Touches are taken only between onEnter
 * and onExit.
 */
#include "Units/CCBUnitButton.h"

#include "Units/UnitLayout.h"
#include "Units/UnitMembers.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxAudioManager.h"

// Position and size are read before the child is removed, since removal may free it. A 100 by 40
// placeholder scaled 2 by 1.5 marks 200 by 60.
engine::Rect CCBUnitButton::takePlaceholderRect(engine::Node* placeholder) {
    const engine::Size size = placeholder->getContentSize();
    engine::Rect rect(placeholder->getPosition(),
                      {size.width * placeholder->getScaleX(), size.height * placeholder->getScaleY()});
    placeholder->removeFromParent();
    return rect;
}

CCBUnitButton* CCBUnitButton::createWithBG(engine::Sprite* sprite) {
    CCBUnitButton* button = create();
    button->changeBG(sprite);
    return button;
}

CCBUnitButton* CCBUnitButton::createWithBG(const std::string& file) {
    return createWithBG(engine::Sprite::create(file));
}

CCBUnitButton* CCBUnitButton::replaceSprite(engine::Sprite* sprite) {
    CCBUnitButton* button = create();
    button->setPosition(sprite->getPosition());
    // The parent may hold the last reference; this one keeps the sprite alive until changeBG adds
    // it to the button.
    engine::RefPtr<engine::Sprite> keep(sprite);
    engine::Node* parent = sprite->getParent();
    const int z = sprite->getLocalZOrder();
    if (parent) sprite->removeFromParent(false);
    // The button now stands at the sprite's old position, so the sprite itself goes to the
    // button's origin.
    sprite->setPosition(0, 0);
    button->changeBG(sprite);
    if (parent) parent->addChild(button, z);
    return button;
}

CCBUnitButton* CCBUnitButton::loadFromCCB(const std::string& label) { return loadFromCCB(kPageFile, label); }

CCBUnitButton* CCBUnitButton::loadFromCCB(const std::string& label, int priority) {
    return loadFromCCB(kPageFile, label, priority);
}

CCBUnitButton* CCBUnitButton::loadFromCCB(const std::string& label, Selector selector, int priority) {
    return loadFromCCB(kPageFile, label, std::move(selector), priority);
}

CCBUnitButton* CCBUnitButton::loadFromCCB(const std::string& file, const std::string& label) {
    CCBUnitButton* button = UnitLayout::read<CCBUnitButton>(file, kReaderName);
    if (button) button->config(label);
    return button;
}

CCBUnitButton* CCBUnitButton::loadFromCCB(const std::string& file, const std::string& label, int priority) {
    CCBUnitButton* button = loadFromCCB(file, label);
    if (button) button->setTouchPriority(priority);
    return button;
}

CCBUnitButton* CCBUnitButton::loadFromCCB(const std::string& file, const std::string& label, Selector selector,
                                          int priority) {
    CCBUnitButton* button = loadFromCCB(file, label);
    if (!button) return nullptr;
    button->setSelector(std::move(selector));
    button->setTouchPriority(priority);
    return button;
}

void CCBUnitButton::config(const std::string& label) {
    if (auto* text = m_label.get()) text->setString(label);
}

void CCBUnitButton::config(const std::string& label, Selector selector) {
    config(label);
    config(std::move(selector));
}

void CCBUnitButton::changeBG(engine::Sprite* sprite) {
    engine::Sprite* old = m_bg.get();
    const engine::Size size = getContentSize();
    // A button without a size, or as large as its old background, follows the new picture; a size
    // set otherwise, as from a hit area, stays. With a 120 by 50 button and background, a 200 by
    // 80 picture resizes the button; a 300 by 100 button keeps its size.
    const bool resize = (size.width == 0 && size.height == 0) || (old && old->getContentSize() == size);
    // Decided before the old background goes: the touch test moves to the new picture only if it
    // had no node or used the old one.
    const bool retarget = !getHitNode() || getHitNode() == old;
    if (old) old->removeFromParent();
    m_bg = sprite;
    addChild(sprite, 0);
    if (resize) setContentSize(sprite->getContentSize());
    if (retarget) configTouchTest(sprite);
}

void CCBUnitButton::changeBG(const std::string& file) { changeBG(engine::Sprite::create(file)); }

void CCBUnitButton::renderTouchState() {
    if (m_zoomTouch) setScale(isTouching() ? kPressedScale : 1.0f);
}

void CCBUnitButton::activateTouch() {
    playClickSound();
    invokeSelector();
}

void CCBUnitButton::playClickSound() {
    if (m_hasClickSound) QxAudioManager::playEffect(QxAudioManager::kClickSound, false);
}

void CCBUnitButton::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    UnitMembers::bindIfPresent(bind, "bg", m_bg);
    UnitMembers::bindIfPresent(bind, "label", m_label);
}

// Tags fill only what the name binding left empty. Both members must be settled before
// takeHitAreaChild, which may measure them.
void CCBUnitButton::onCCBLoaded() {
    if (!m_bg) m_bg = getChildByTag<engine::Sprite>(kBgTag);
    if (!m_label) m_label = getChildByTag<engine::Label>(kLabelTag);
    PNCCBUtil::setLabelFont(m_label.get());
    takeHitAreaChild();
}

// A hit area child wins and gives both touch rectangle and content size; without one the
// background serves, then the label.
void CCBUnitButton::takeHitAreaChild() {
    if (engine::Node* area = getChildByTag(kHitAreaTag)) {
        const engine::Rect rect = takePlaceholderRect(area);
        configTouchTest(this, rect);
        setContentSize(rect.size);
    } else if (engine::Node* shown = m_bg ? static_cast<engine::Node*>(m_bg.get()) : m_label.get()) {
        setContentSize(shown->getContentSize());
        configTouchTest(shown);
    }
}

bool CCBUnitButton::onCustomProperty(const std::string& name, const engine::LayoutValue& value) {
    if (name == "zoom") {
        setZoomTouch(value.asBool(true));
    } else if (name == "clickSound") {
        setHasClickSound(value.asBool(true));
    } else if (name == "priority") {
        setTouchPriority(value.asInt(kDefaultPriority));
    } else if (name == "endTouchWhenScroll") {
        setEndTouchWhenScroll(value.asBool(false));
    } else {
        // An unknown name is reported as not handled.
        return false;
    }
    return true;
}

void CCBUnitButton::onEnter() {
    engine::Node::onEnter();
    startDelegateTouch();
}

void CCBUnitButton::onExit() {
    // Mirrors onEnter: touches stop before the node leaves the scene.
    stopDelegateTouch();
    engine::Node::onExit();
}
