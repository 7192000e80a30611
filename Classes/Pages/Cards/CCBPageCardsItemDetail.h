#pragma once
/// The equipment card (popup 224): one piece with its picture, name, stars, value, fight power and
/// description, and three buttons (change, take off, upgrade) that each post their event on the
/// popup and close it, so that the page that opened it acts. Lists that only show a piece use the
/// one-button form, whose single button just closes the card.

#include <string>

#include "Data/PNEquipInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitHeroStars.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitScrollLabel.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"
#include "frame/QxEventDispatcher.h"

class CCBPageCardsItemDetail : public PopupBase,
                               public CCNode_CCBNode,
                               public QxEventDispatcher,
                               public engine::LayoutOwner {
public:
    static constexpr int kPageId = 224;
    static constexpr const char* kChangeEvent = "CHANGEEQUIPEVENT";
    static constexpr const char* kTakeOffEvent = "TAKEOFFEQUIPEVENT";
    static constexpr const char* kUpgradeEvent = "UPEQUIPEVENT";

    CCBPageCardsItemDetail() : PopupBase(kPageId) {}
    static CCBPageCardsItemDetail* create() { return engine::make<CCBPageCardsItemDetail>(); }
    /// The veteran leader's weapon with its three buttons.
    static PageBase* gallerySample();

    void initWithEquipInfo(PNEquipInfo* equip);
    void showOneButton();
    [[nodiscard]] int getEquipmentid() const { return m_eId; }
    [[nodiscard]] bool isOneButton() const { return m_oneButton; }

    void shiftBtnSelector(engine::Node* sender);
    void unfixBtnSelector(engine::Node* sender);
    void upgradeBtnSelector(engine::Node* sender);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void dispatchAndClose(const char* event);

    engine::WeakPtr<CCBUnitButton> m_shiftBtn, m_unfixBtn, m_upgradeBtn;
    engine::WeakPtr<CCBUnitHeroValue> m_attackBar, m_powerBar;
    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::WeakPtr<CCBUnitHeroStars> m_star;
    engine::WeakPtr<CCBUnitCard> m_card;
    engine::WeakPtr<CCBUnitScrollLabel> m_scrollLabel;
    int m_eId = 0;
    bool m_oneButton = false;
};

using CCBPageCardsItemDetailLoader = PNNodeLoader<CCBPageCardsItemDetail>;
