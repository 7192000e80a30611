/*
 * Stacks text labels in a column and reports the index of the one a touch ends on. The menu is
 * registered for touches between onEnter and onExit; ccTouchBegan claims a touch that hits an
 * item, moves shift the highlight, and the end runs the callback.
 */
#include "engine/TextMenu.h"

namespace engine {

TextMenu::~TextMenu() {
    // Covers a menu destroyed while still registered, which would leave the dispatcher with a
    // dangling pointer.
    if (m_registered) TouchDispatcher::get().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

bool TextMenu::init(const std::string& font, float fontSize) {
    m_font = font;
    m_fontSize = fontSize > 0 ? fontSize : kDefaultFontSize;
    return true;
}

int TextMenu::addItem(const std::string& text, int tag) {
    Label* item = Label::create(text, m_font, m_fontSize);
    item->setTag(tag);
    addChild(item);
    m_items.push_back(item);
    layout();
    return itemCount() - 1;
}

Label* TextMenu::getItem(int index) const {
    return index >= 0 && index < itemCount() ? m_items[std::size_t(index)] : nullptr;
}

void TextMenu::setItemColor(int index, Color3B c) {
    if (Label* item = getItem(index)) item->setColor(c);
}

void TextMenu::layout() {
    float total = 0;
    for (Label* item : m_items) total += item->getContentSize().height;
    // addItem calls this after adding, so there is at least one item. Two items 20 high with a
    // padding of 10 total 50: top starts at 25 and the centres fall at 15 and -15.
    total += kPadding * static_cast<float>(m_items.size() - 1);
    float top = total / 2;
    for (Label* item : m_items) {
        const float h = item->getContentSize().height;
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(0, top - h / 2);
        top -= h + kPadding;
    }
}

// Any index without an item, such as -1, just removes the highlight, since getItem returns null
// for it.
void TextMenu::highlight(int index) {
    if (index == m_highlighted) return;
    if (Label* old = getItem(m_highlighted)) old->setScale(1);
    m_highlighted = index;
    if (Label* now = getItem(index)) now->setScale(kHighlightScale);
}

int TextMenu::itemAt(Vec2 world) const {
    const Vec2 p = convertToNodeSpace(world);
    for (int i = 0; i < itemCount(); ++i) {
        const Label* item = m_items[std::size_t(i)];
        const Size s = item->getContentSize();
        // The hit box follows the highlighted scale, and short labels get a minimum height. Where
        // boxes overlap, the lower index wins.
        const float h = std::max(s.height * item->getScaleY(), kMinHitHeight);
        const float w = s.width * item->getScaleX();
        const Rect hit(item->getPositionX() - w / 2, item->getPositionY() - h / 2, w, h);
        if (hit.contains(p)) return i;
    }
    return -1;
}

void TextMenu::setTouchPriority(int priority) {
    m_priority = priority;
    if (m_registered) TouchDispatcher::get().setPriority(priority, static_cast<TargetedTouchDelegate*>(this));
}

void TextMenu::onEnter() {
    Node::onEnter();
    if (!m_registered) {
        TouchDispatcher::get().addTargetedDelegate(this, m_priority, true);
        m_registered = true;
    }
}

void TextMenu::onExit() {
    highlight(-1);
    if (m_registered) {
        TouchDispatcher::get().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        m_registered = false;
    }
    Node::onExit();
}

bool TextMenu::ccTouchBegan(Touch* touch) {
    // A hidden ancestor hides the menu too, so the whole parent chain has to be visible.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    if (!m_enabled) return false;
    const int index = itemAt(touch->getLocation());
    if (index < 0) return false;
    highlight(index);
    return true;
}

void TextMenu::ccTouchMoved(Touch* touch) { highlight(itemAt(touch->getLocation())); }

void TextMenu::ccTouchEnded(Touch* touch) {
    const int index = itemAt(touch->getLocation());
    // The highlight is cleared before the callback, which may change the menu; a touch released
    // off the items chooses nothing.
    highlight(-1);
    if (index < 0) return;
    RefPtr<TextMenu> keep(this);  // the callback may close the menu
    m_callback(index);
}

void TextMenu::ccTouchCancelled(Touch*) { highlight(-1); }

}  // namespace engine
