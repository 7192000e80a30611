/*
 * Fills the announcement's layout and takes it away when its button is tapped. Loading finds the
 * button and the two labels by tag; addElement then puts the figure on one side and the title,
 * picture and text on the other, at marker nodes numbered in pairs. A tap reaches btnSelector,
 * which calls the owner's handler before closing. The layout has to be loaded before the add
 * methods run, since they look up its nodes.
 */
#include "Units/CCBUnitColorPopup.h"

#include "Units/UnitPicture.h"
#include "frame/Display.h"
#include "frame/FileUtil.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"

CCBUnitColorPopup* CCBUnitColorPopup::loadFromCCB() {
    engine::Node* root = PNCCBLoader::loadUnit(kFile, kReaderName, CCBUnitColorPopupLoader::loader(), true);
    return dynamic_cast<CCBUnitColorPopup*>(root);
}

void CCBUnitColorPopup::onCCBLoaded() {
    m_button = getChildByTag<CCBUnitButton>(kButtonTag);
    m_label1 = getChildByTag<engine::Label>(kLabelTag);
    m_label2 = getChildByTag<engine::Label>(kLabelTag + 1);
}

// Markers come in pairs: true takes the tag itself and false the next one, so kNpcTag leads to 20
// or 21. A missing marker gives a default Vec2.
engine::Vec2 CCBUnitColorPopup::pointOf(int tag, bool side) const {
    const engine::Node* point = getChildByTag(side ? tag : tag + 1);
    return point ? point->getPosition() : engine::Vec2();
}

void CCBUnitColorPopup::addNPC(bool side, engine::Sprite* npc) {
    if (!npc) return;
    npc->setAnchorPoint({0.5f, 0.f});
    npc->setPosition(pointOf(kNpcTag, side));
    addChild(npc);
}

void CCBUnitColorPopup::addBtn(const std::string& text) {
    CCBUnitButton* button = m_button.get();
    if (!button) return;
    button->setTouchPriority(kButtonPriority);
    reorderChild(button, kButtonZ);
    button->config(text, this, &CCBUnitColorPopup::btnSelector);
}

void CCBUnitColorPopup::btnSelector(engine::Node*) {
    // The handler or the removal below may drop the last other reference to this popup, so one is
    // held until the method ends.
    engine::RefPtr<CCBUnitColorPopup> keep(this);
    invokeSelector(this);
    // The announcement has been answered: it goes, with its fireworks and cover. The answer may
    // have opened the next announcement already, which stays.
    PopupManager* layer = PopupManager::getInstance();
    if (layer->getColorPopup() == this)
        layer->closeColorPopup();
    else if (getParent())
        removeFromParent();
}

void CCBUnitColorPopup::addFont(bool side, const std::string& file) {
    if (!UnitPicture::loads(file)) return;
    auto* title = engine::Sprite::create(file);
    const float width = title->getContentSize().width;
    // A title 540 wide is scaled by 0.5 to reach 270; the test avoids a division by zero.
    if (width > 0) title->setScale(kTitleWidth / width);
    title->setPosition(pointOf(kTitleTag, side));
    addChild(title);
}

void CCBUnitColorPopup::addLabel(bool side, const std::string& text) {
    engine::Label* shown = side ? m_label1.get() : m_label2.get();
    engine::Label* hidden = side ? m_label2.get() : m_label1.get();
    // The other side's label is hidden even when the wanted one is missing.
    if (hidden) hidden->setVisible(false);
    if (!shown) return;
    shown->setVisible(true);
    shown->setString(text);
    Display::createStroke(shown);
}

void CCBUnitColorPopup::addImg(bool side, const std::string& file) {
    if (!UnitPicture::loads(file)) return;
    auto* img = engine::Sprite::create(file);
    img->setPosition(pointOf(kImgTag, side));
    // Covered nodes are paired the other way round from the markers: true hides tag 51, false tag
    // 50.
    if (engine::Node* covered = getChildByTag(side ? kCoveredTag + 1 : kCoveredTag)) covered->setVisible(false);
    if (auto* old = m_img.get()) old->removeFromParent();
    addChild(img);
    m_img = img;
}

void CCBUnitColorPopup::addElement(bool side, const std::string& btnText, engine::Sprite* npc,
                                   const std::string& titleFile, const std::string& text, const std::string& imgFile) {
    addNPC(side, npc);
    addBtn(btnText);
    addFont(!side, titleFile);
    addImg(!side, imgFile);
    addLabel(!side, text);
}

void CCBUnitColorPopup::addElement(bool side, const std::string& btnText, const std::string& npcFile, float xStretch,
                                   const std::string& titleFile, const std::string& text, const std::string& imgFile) {
    auto* npc = engine::Sprite::create(UnitPicture::orFallback(npcFile, FileUtil::kFallbackImg));
    const float width = npc->getContentSize().width;
    if (width > 0) npc->setScale(kNpcWidth / width);
    // Only the horizontal scale is stretched: a figure 460 wide gets scale 0.5, and an xStretch of
    // -1 turns its scaleX into -0.5, which mirrors it.
    npc->setScaleX(npc->getScaleX() * xStretch);
    addElement(side, btnText, npc, titleFile, text, imgFile);
}

void CCBUnitColorPopup::reverseImgScale() {
    if (engine::Sprite* img = m_img.get()) img->setScale(1.f);
}
