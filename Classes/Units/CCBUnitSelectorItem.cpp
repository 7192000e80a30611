/*
 * Builds a choice around a loaded head, which is fitted to the item's width and centred, and shows
 * the selection on that head instead of on a mark sprite. The lock is recorded as the head's tag,
 * so the tag has to be set before the selected state is drawn and must not be reused for anything
 * else.
 */
#include "Units/CCBUnitSelectorItem.h"

bool CCBUnitSelectorItem::init() {
    if (!CCBUnitRadioButton::init()) return false;
    setZoomTouch(false);
    return true;
}

CCBUnitSelectorItem* CCBUnitSelectorItem::createWithSize(engine::Size size, int tag, int rim, const std::string& icon,
                                                         bool locked, const std::string& text, PNHeroDescInfo* hero,
                                                         bool alt, int iconSize) {
    CCBUnitSelectorItem* item = create();
    if (!item || !item->initWithSize(size, tag, rim, icon, locked, text, hero, alt, iconSize)) return nullptr;
    return item;
}

bool CCBUnitSelectorItem::initWithSize(engine::Size size, int tag, int rim, const std::string& icon, bool locked,
                                       const std::string& text, PNHeroDescInfo* hero, bool alt, int iconSize) {
    setTag(tag);
    setContentSize(size);
    configTouchTest(this, engine::Rect(0, 0, size.width, size.height));
    CCBUnitHead* head = CCBUnitHead::loadFromCCB();
    // The item already has its tag, size and touch area here, but createWithSize returns null for
    // it.
    if (!head) return false;
    head->setTag(locked ? kLockedHeadTag : kHeadTag);
    if (locked) {
        head->addChild(engine::Sprite::create(kLockPicture), kLockZ);
        head->addChild(engine::Sprite::create(kCoverPicture), kCoverZ);
    }
    head->addIcon(icon, rim, alt, iconSize, hero);
    head->fitSize(size.width);
    head->setPosition(size.width / 2, size.height / 2);
    addChild(head);
    if (!text.empty()) head->addName(text);
    m_head = head;
    // Drawn once m_head is set, since without a head this does nothing.
    renderSelectedState();
    return true;
}

bool CCBUnitSelectorItem::isLocked() const {
    const CCBUnitHead* head = m_head.get();
    return head && head->getTag() == kLockedHeadTag;
}

void CCBUnitSelectorItem::renderSelectedState() {
    // The selected flag of a locked item can still be true; what is held back is its look on the
    // head.
    if (CCBUnitHead* head = m_head.get()) head->setSelected(getSelected() && !isLocked());
}
