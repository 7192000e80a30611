#pragma once
/// The pet's form choice (popup 714): four forms for the boy, five for the girl, each with its
/// name and head; a form opens at the pet level of its number, and the locked ones are greyed and
/// answer with a prompt. Confirm tells the opener's listeners the chosen form.

#include <array>
#include <memory>

#include "Data/PNPetInfo.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"
#include "frame/QxEventDispatcher.h"

class CCBPagePopupPet : public PopupBase,
                        public CCNode_CCBNode,
                        public CCBNode_RadioGroup,
                        public QxEventDispatcher,
                        public CCNode_Selector,
                        public engine::LayoutOwner {
public:
    static constexpr int kPageId = 714;
    static constexpr const char* kChangeEvent = "CHANGESTATUS_EVENT";
    static constexpr const char* kNameBundle = "pet_name";
    static constexpr int kItems = 5;
    /// The head of a form item, inside the item.
    static constexpr int kHeadTag = 3;
    static constexpr engine::Color3B kLockedTint{166, 166, 166};

    CCBPagePopupPet();
    static CCBPagePopupPet* create() { return engine::make<CCBPagePopupPet>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    /// Shows the pet's forms; the popup keeps the pet while it is open.
    void initWithPetInfo(PNPetInfo* pet);
    void sureBtnSelector(engine::Node* sender);
    void unopenSelector(engine::Node* sender);
    void closeBtnSelector(engine::Node* sender) override;

    [[nodiscard]] PNPetInfo* getPet() const { return m_pet.get(); }
    [[nodiscard]] CCBUnitButton* getSureBtn() const { return m_sureBtn.get(); }
    /// True when the form item `tag` can be chosen now.
    [[nodiscard]] bool isOpen(int tag) const;

private:
    void showItem(int tag, bool shown);
    void centreRow(int forms);

    engine::WeakPtr<CCBUnitButton> m_sureBtn;
    engine::WeakPtr<engine::Label> m_noticeLabel;
    engine::RefPtr<PNPetInfo> m_pet;
    /// Where the layout puts each form item, for a row of five.
    std::array<float, kItems> m_itemX{};
};

using CCBPagePopupPetLoader = PNNodeLoader<CCBPagePopupPet>;
