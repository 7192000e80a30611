/*
 * Turns raw touches into begin, move and end events and swaps the button's picture to match. The
 * button is registered for touches from onEnter to onExit; ccTouchBegan decides whether it claims
 * a touch, and ccTouchEnded whether that touch was a tap. Neither calls listeners directly: they
 * schedule an event method, which dispatches on a later update. Pictures and caption are child
 * nodes found again by their tags, placed relative to the button's content size.
 */
#include "frame/QxButton.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "frame/QxAudioManager.h"
#include "frame/WkUtils.h"

QxButton* QxButton::buttonWithFile(const char* file, int priority, bool scaleOnPress) {
    auto* button = new QxButton();
    // A missing picture does not fail init, so null comes back just when the base sprite cannot be
    // set up.
    if (!button->initWithFile(file, priority, scaleOnPress)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

QxButton* QxButton::buttonWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                              int priority) {
    auto* button = new QxButton();
    if (!button->initWithFile(normal, pressed, disabled, priority, false)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool QxButton::initWithFile(const char* file, int priority, bool scaleOnPress) {
    return initWithFile(file, nullptr, nullptr, priority, scaleOnPress);
}

bool QxButton::initWithFile(const char* normal, const char* pressed, const char* disabled, int priority,
                            bool scaleOnPress) {
    if (!Sprite::init()) return false;
    // The name is kept because the lit and grey pictures are looked up by it when no pressed or
    // disabled picture was given.
    m_file = normal ? normal : "";
    m_priority = priority;
    m_scaleOnPress = scaleOnPress;
    m_normal = initSpriteFrameWithName(normal);
    if (pressed) m_pressed = initSpriteFrameWithName(pressed);
    if (disabled) m_disabled = initSpriteFrameWithName(disabled);
    if (!m_normal) engine::logMissing("button picture " + m_file);
    showNormal();
    return true;
}

engine::SpriteFrame* QxButton::initSpriteFrameWithName(const char* file) {
    if (!file || !*file) return nullptr;
    if (auto* frame = engine::SpriteFrameCache::get().getSpriteFrame(file)) return frame;
    engine::Texture* tex = engine::TextureCache::get().tryAddImage(file);
    if (!tex) return nullptr;
    // The frame spans the whole texture, so a loose picture file can be used just like a sheet
    // frame.
    return engine::SpriteFrame::create(tex, {0, 0, float(tex->pixelsWide()), float(tex->pixelsHigh())});
}

void QxButton::showNormal() {
    if (m_normal) setSpriteFrame(m_normal.get());
}

void QxButton::showPressed() {
    engine::SpriteFrame* frame = m_pressed ? m_pressed.get() : WkUtils::getlightSpriteFrame(m_file.c_str());
    // With neither an own nor a derived picture, the one on show stays.
    if (frame) setSpriteFrame(frame);
}

void QxButton::setEnable(bool enabled) {
    // The touch registration is left alone; ccTouchBegan reads this flag and refuses the touch,
    // which can then go on to whatever lies below.
    m_enabled = enabled;
    if (enabled) return showNormal();
    engine::SpriteFrame* frame = m_disabled ? m_disabled.get() : WkUtils::getgaySpriteFrame(m_file.c_str());
    if (frame) setSpriteFrame(frame);
}

void QxButton::setPriority(int) {
    auto& dispatcher = engine::TouchDispatcher::get();
    // To change the priority of a button on stage, call setsetProirity first and then this. Before
    // onEnter there is nothing to move, as registration will use the stored value.
    if (dispatcher.hasDelegate(this)) dispatcher.setPriority(m_priority, this);
}

// --- caption and pictures ---------------------------------------------------------------------

engine::Label* QxButton::getLbl() const { return getChildByTag<engine::Label>(kLabelTag); }

void QxButton::setLbl(const std::string& text, const std::string& font, float size) {
    // Once a caption exists, only its text changes; font and size are ignored.
    if (engine::Label* label = getLbl()) return label->setString(text);
    engine::Label* label = engine::Label::create(text, font, size);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(label, kLabelZ, kLabelTag);
}

void QxButton::setLblColor(engine::Color3B colour) {
    if (engine::Label* label = getLbl()) label->setColor(colour);
}

void QxButton::setLblPosition(float fx, float fy) {
    if (engine::Label* label = getLbl()) label->setPosition(fx * getContentSize().width, fy * getContentSize().height);
}

void QxButton::replaceImage(engine::Sprite* image, int z) {
    // One picture at a time holds kImageTag, so each new one replaces the last. Pictures from
    // addImage pile up instead, unless they were given this same tag.
    removeChildByTag(kImageTag, true);
    addChild(image, z, kImageTag);
}

void QxButton::setImage(const char* file, int z, float scale) { setImage(file, z, scale, 0.5f, 0.5f); }

void QxButton::setImage(const char* file, int z, float scale, float fx, float fy) {
    engine::Sprite* image = engine::Sprite::create(file ? file : "");
    image->setScale(scale);
    // fx and fy are shares of the button's size: on a button 200 wide, fx 0.25 puts the picture's
    // anchor at x = 50.
    image->setPosition(fx * getContentSize().width, fy * getContentSize().height);
    replaceImage(image, z);
}

void QxButton::setMatchImage(const char* file, int z) {
    engine::Sprite* image = engine::Sprite::create(file ? file : "");
    const float width = image->getContentSize().width;
    // Fits by width alone: a picture 120 wide on a button 200 wide gets 0.9 * 200 / 120 = 1.5. The
    // check avoids dividing by zero for an empty picture.
    if (width > 0) image->setScale(kMatchShare * getContentSize().width / width);
    image->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    replaceImage(image, z);
}

void QxButton::setGayImage(const char* file, int z, float scale) {
    engine::SpriteFrame* grey = WkUtils::getgaySpriteFrame(file);
    // Without a grey version an empty sprite takes the slot, so the earlier picture goes in either
    // case.
    engine::Sprite* image = grey ? engine::Sprite::createWithSpriteFrame(grey) : engine::Sprite::create();
    image->setScale(scale);
    image->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    replaceImage(image, z);
}

void QxButton::addImage(const char* file, int z, int tag, float scale) {
    engine::Sprite* image = engine::Sprite::create(file ? file : "");
    image->setScale(scale);
    image->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(image, z, tag);
}

void QxButton::addImage(const char* file, int z, float scale, float fx, float fy) {
    engine::Sprite* image = engine::Sprite::create(file ? file : "");
    image->setScale(scale);
    image->setPosition(fx * getContentSize().width, fy * getContentSize().height);
    addChild(image, z);
}

// --- touches ----------------------------------------------------------------------------------

void QxButton::onEnter() {
    Sprite::onEnter();
    engine::TouchDispatcher::get().addTargetedDelegate(this, m_priority, true);
}

void QxButton::onExit() {
    engine::TouchDispatcher::get().removeDelegate(this);
    Sprite::onExit();
}

bool QxButton::shownWithAncestors() const {
    // A visible button on a hidden page must not react, so the whole parent chain is checked.
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool QxButton::inside(engine::Vec2 world, float factor) const {
    const engine::Vec2 local = convertToNodeSpace(world);
    const engine::Size& size = getContentSize();
    // Factor 1 tests the plain content rectangle in the button's own space. Other factors also
    // multiply by the scale: width 100, scale 1 and factor 1.5 accept x from 0 to 150. The origin
    // stays at 0, so nothing is gained to the left or below.
    const float sx = factor == 1.0f ? 1.0f : getScaleX(), sy = factor == 1.0f ? 1.0f : getScaleY();
    return engine::Rect(0, 0, size.width * sx * factor, size.height * sy * factor).contains(local);
}

bool QxButton::ccTouchBegan(engine::Touch* touch) {
    if (!shownWithAncestors()) return false;
    m_moved = false;
    if (!m_enabled) return false;
    m_touchStart = touch->getLocation();
    // Read before the press enlarges the button; read afterwards, each press would build on the
    // last, 1.15 and then 1.3225.
    m_restScale = getScale();
    if (!inside(m_touchStart, 1.0f)) return false;
    if (m_scaleOnPress) setScale(m_restScale * kPressScale);
    // Without a begin listener the touch is still claimed, but there is no begin event and no
    // pressed picture.
    if (listenerCount(kTouchBegin) > 0) {
        touchBegin();
        showPressed();
    }
    return true;
}

void QxButton::ccTouchMoved(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    // Stays set once the limit is passed, so a finger that wanders 40 away and comes back no
    // longer makes a tap.
    if (at.distance(m_touchStart) > kMoveLimit) m_moved = true;
    touchMove();
    // Sliding back in does not bring the pressed picture back. A disabled button is skipped so
    // that it keeps its disabled picture.
    if (m_enabled && !inside(at, 1.0f)) showNormal();
}

void QxButton::ccTouchEnded(engine::Touch* touch) {
    if (m_enabled) {
        // Must come before the hit test, because inside depends on the current scale.
        setScale(m_restScale);
        showNormal();
        // A small slip over the edge still counts: at width 100 and scale 1, a press at x = 90
        // released at 120 is a tap, being within 150 and only 30 away.
        if (inside(touch->getLocation(), kEndAreaFactor) && !m_moved && listenerCount(kTouchEnd) > 0) touchEnd();
    }
    engine::logLine(engine::LogLevel::Debug, m_moved ? "m_isMove=1" : "m_isMove=0");
    m_moved = false;
}

void QxButton::ccTouchCancelled(engine::Touch*) {
    if (!m_enabled) return;
    // Restores the look as a release does, but sends no end event.
    setScale(m_restScale);
    showNormal();
    m_moved = false;
}

// A delay of 0 puts the event off to the scheduler, so listeners run outside the touch callback.
void QxButton::touchBegin() { scheduleOnce(&QxButton::eventTouchBegin, 0); }
void QxButton::touchMove() { scheduleOnce(&QxButton::eventTouchMove, 0); }
void QxButton::touchEnd() { scheduleOnce(&QxButton::eventTouchEnd, 0); }

void QxButton::eventTouchBegin(float) {
    unschedule(&QxButton::eventTouchBegin);
    // The click sounds here and again in eventTouchEnd, so a button with listeners for both clicks
    // twice per tap.
    QxAudioManager::playEffect(QxAudioManager::kClickSound);
    dispatchEvent(kTouchBegin);
}

void QxButton::eventTouchMove(float) {
    unschedule(&QxButton::eventTouchMove);
    dispatchEvent(kTouchMove);
}

void QxButton::eventTouchEnd(float) {
    unschedule(&QxButton::eventTouchEnd);
    QxAudioManager::playEffect(QxAudioManager::kClickSound);
    dispatchEvent(kTouchEnd);
}
