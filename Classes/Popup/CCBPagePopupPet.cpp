/*
 * Offers a pet's forms as radio items and announces the confirmed one through an event. Loading
 * hides the items and notes their layout positions; initWithPetInfo must follow, as it stores the
 * pet, centres the row and sets up each item. isOpen is the one test of whether a form can be
 * used, shared by the tint, the preselection, the prompt and the final confirmation.
 */
#include "Popup/CCBPagePopupPet.h"

#include "Units/CCBUnitRadioButton.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {
// White multiplies each colour by one, so an open form's picture keeps its own colours.
constexpr engine::Color3B kOpenTint{255, 255, 255};
}  // namespace

CCBPagePopupPet::CCBPagePopupPet() : PopupBase(kPageId), CCBNode_RadioGroup(this, CCNode_Selector::Selector()) {}

void CCBPagePopupPet::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("sureBtn", m_sureBtn);
    bind("noticeLabel", m_noticeLabel);
}

void CCBPagePopupPet::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (auto* sure = m_sureBtn.get()) {
        sure->config(Lang::btnConfirm(), this, &CCBPagePopupPet::sureBtnSelector);
        sure->setTouchPriority(kPopupTouchPriority);
    }
    // The positions are noted before centreRow moves anything. A missing item is stored as 0.
    for (int tag = 1; tag <= kItems; ++tag) {
        showItem(tag, false);
        const engine::Node* item = getChildByTag(tag);
        m_itemX[static_cast<std::size_t>(tag - 1)] = item ? item->getPositionX() : 0;
    }
}

void CCBPagePopupPet::centreRow(int forms) {
    // The row is laid out for five forms; fewer move over by half a step for each one missing.
    const float step = m_itemX[1] - m_itemX[0];
    // Four forms with a step of 100 move by (5 - 4) * 100 / 2 = 50, and five stay put. The shift
    // is added to the stored positions, so repeated calls do not add up.
    const float shift = static_cast<float>(kItems - forms) * step / 2;
    for (int tag = 1; tag <= kItems; ++tag) {
        if (engine::Node* item = getChildByTag(tag)) {
            item->setPositionX(m_itemX[static_cast<std::size_t>(tag - 1)] + shift);
        }
    }
}

void CCBPagePopupPet::showItem(int tag, bool shown) {
    if (engine::Node* item = getChildByTag(tag)) item->setVisible(shown);
}

bool CCBPagePopupPet::isOpen(int tag) const {
    const PNPetInfo* pet = m_pet.get();
    // At level 3 a pet with five forms has 1 to 3 open. A high level opens no more than the pet
    // has: with four forms, tag 5 stays closed at level 9.
    return pet && tag >= 1 && tag <= pet->formCount() && tag <= pet->level;
}

void CCBPagePopupPet::initWithPetInfo(PNPetInfo* pet) {
    m_pet = pet;
    if (!pet) return;
    const int forms = pet->formCount();
    centreRow(forms);
    for (int tag = 1; tag <= kItems; ++tag) {
        auto* item = getChildByTag<CCBUnitRadioButton>(tag);
        // A form the pet lacks is not offered at all, so it can never be sent.
        showItem(tag, tag <= forms);
        if (!item || tag > forms) continue;
        if (engine::Label* label = item->getLabel()) {
            label->setString(Lang::getString(kNameBundle, pet->nameKeyOf(tag)));
        }
        if (auto* head = item->getChildByTag<engine::Sprite>(kHeadTag)) {
            const std::string file = pet->confId == PNPetInfo::kBoy
                                         ? pet->iconFile(tag)
                                         : Lang::format("p10_home/pet_girl_icon_F_%d.png", tag);
            if (engine::Sprite* picture = engine::Sprite::create(file)) {
                picture->setPosition(head->getPosition());
                picture->setScale(head->getScale());
                // The new picture takes over the tag, so a later call finds and replaces it in
                // turn. If no sprite could be made, the old head stays and is tinted instead.
                picture->setTag(kHeadTag);
                head->removeFromParent(true);
                item->addChild(picture);
                head = picture;
            }
            head->setColor(isOpen(tag) ? kOpenTint : kLockedTint);
        }
        item->setTouchPriority(kPopupTouchPriority);
        configRadioItem(tag, tag == pet->form && isOpen(tag));
        // Set after configRadioItem, so that a tap on a locked form leads to the prompt.
        if (!isOpen(tag)) item->setSelector(this, &CCBPagePopupPet::unopenSelector);
    }
}

void CCBPagePopupPet::unopenSelector(engine::Node*) { View::prompt(getLang("alert_upgrade")); }

void CCBPagePopupPet::sureBtnSelector(engine::Node*) {
    // The selector or the closing may drop the last outside reference to the popup. This one keeps
    // it alive until the method ends.
    engine::RefPtr<CCBPagePopupPet> keep(this);
    invokeSelector(this);
    int form = getSelectedTag();
    engine::logInfo("ff={}", form);
    // Only a form the pet has and has opened is ever announced.
    if (isOpen(form)) dispatchEvent(kChangeEvent, &form);
    closePopup();
}

void CCBPagePopupPet::closeBtnSelector(engine::Node*) {
    engine::RefPtr<CCBPagePopupPet> keep(this);
    // Here the popup closes before the selector runs, the reverse of confirming, and no form is
    // announced.
    closePopup();
    invokeSelector(this);
}

PageBase* CCBPagePopupPet::gallerySample() {
    auto* popup = dynamic_cast<CCBPagePopupPet*>(PopupManager::getInstance()->open(kPageId));
    if (!popup) return nullptr;
    // The popup's own reference keeps the pet after this one ends. At level 3 the girl shows five
    // forms, with 2 chosen and 4 and 5 greyed.
    engine::RefPtr<PNPetInfo> pet(PNPetInfo::create());
    pet->confId = PNPetInfo::kGirl;
    pet->form = 2;
    pet->level = 3;
    popup->initWithPetInfo(pet.get());
    return popup;
}
