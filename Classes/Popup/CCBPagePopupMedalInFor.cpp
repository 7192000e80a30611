/*
 * Builds the honour box from an id and a count: getPhoto makes the picture, textKey picks the
 * text, and two fill methods show that text in one of two labels. The fill methods come after
 * loading, as they skip nodes that are not bound; getPhoto and textKey are static and need no open
 * popup.
 */
#include "Popup/CCBPagePopupMedalInFor.h"

#include "Units/UnitPicture.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"

namespace {
// In getPhoto every kind other than kCrown counts as a medal; this value names that case.
constexpr int kMedal = 2;
}  // namespace

void CCBPagePopupMedalInFor::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("titleLabel", m_titleLabel);
    bind("textLabel", m_textLabel);
    bind("textNumberLabel", m_textNumberLabel);
    bind("medalPic", m_medalPic);
}

void CCBPagePopupMedalInFor::onCCBLoaded() { configPopupNode(this, getLang("")); }

engine::Sprite* CCBPagePopupMedalInFor::getPhoto(int id, int kind) {
    const bool crown = kind == kCrown;
    const std::string picture = Lang::format(crown ? kCrownPicture : kMedalPicture, id);
    if (!UnitPicture::loads(picture)) {
        engine::logMissing("honour: no picture " + picture);
        return nullptr;
    }
    engine::Sprite* photo = engine::Sprite::create(picture);
    const std::string digit = Lang::format(crown ? kCrownDigit : kMedalDigit, id);
    // The digit is optional: without its file the picture is returned bare, while a missing base
    // picture gives null.
    if (UnitPicture::loads(digit)) {
        engine::Sprite* number = engine::Sprite::create(digit);
        number->setPosition(photo->getContentSize().width / 2, kDigitY);
        photo->addChild(number);
    }
    return photo;
}

std::string CCBPagePopupMedalInFor::textKey(int id, bool isMedal) {
    // Crown 2 gives "2" and medal 2 gives "5"; a fourth crown would take the first medal's key
    // unless the offset grew.
    return std::to_string(isMedal ? id + kMedalKeyOffset : id);
}

void CCBPagePopupMedalInFor::showPhoto(int id, int kind) {
    engine::Node* place = m_medalPic.get();
    if (!place) return;
    // Old children go first so a second fill does not stack pictures; an honour without a picture
    // leaves the place empty.
    place->removeAllChildren();
    if (engine::Sprite* photo = getPhoto(id, kind)) place->addChild(photo);
}

void CCBPagePopupMedalInFor::initWithMedalInfo(int id, int count, bool isMedal) {
    if (engine::Label* title = m_titleLabel.get()) title->setString(getLang("title"));
    if (engine::Label* number = m_textNumberLabel.get()) number->setVisible(false);
    showPhoto(id, isMedal ? kMedal : kCrown);
    if (engine::Label* text = m_textLabel.get()) {
        text->setVisible(true);
        text->setString(getLangWithFormat(textKey(id, isMedal), count));
    }
}

void CCBPagePopupMedalInFor::initWithFriendMedalInfo(int id, int count) {
    if (engine::Label* title = m_titleLabel.get()) title->setString(getLang("title"));
    showPhoto(id, kMedal);
    // Each fill method hides the label the other one uses, so one popup can be refilled either
    // way.
    if (engine::Label* text = m_textLabel.get()) text->setVisible(false);
    if (engine::Label* number = m_textNumberLabel.get()) {
        number->setVisible(true);
        number->setString(getLangWithFormat(textKey(id, true), count));
    }
}

PageBase* CCBPagePopupMedalInFor::gallerySample() {
    auto* popup = dynamic_cast<CCBPagePopupMedalInFor*>(PopupManager::getInstance()->open(kPageId));
    if (popup) popup->initWithMedalInfo(2, 7, true);
    return popup;
}
