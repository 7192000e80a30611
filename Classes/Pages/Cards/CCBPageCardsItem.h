#pragma once
/// The equipment slots (page 220) of the team hero chosen in the team strip: weapon, armour, belt
/// and treasure heads with the hero's figures. A filled slot opens the equipment card, whose
/// buttons take the piece off, change it or upgrade it; an empty slot blinks and opens the pick
/// list for its kind. Two buttons lead to the lists of all equipment and of all treasures. The
/// hero is kept by id and looked up in the store, so a refreshed store never leaves it stale.

#include <array>

#include "Data/PNEquipInfo.h"
#include "Data/PNHeroDescInfo.h"
#include "Panels/TeamPanelDelegate.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class QxEvent;

class CCBPageCardsItem : public PageBase,
                         public CCNode_CCBNode,
                         public QxEventListener,
                         public TeamPanelDelegate,
                         public engine::LayoutOwner {
public:
    static constexpr int kPageId = 220;
    static constexpr int kPickPage = 221;
    static constexpr int kEquipListPage = 222;
    static constexpr int kTreasureListPage = 223;
    static constexpr int kDetailPopup = 224;
    static constexpr int kUpgradePage = 225;
    static constexpr int kCampaignMap = 300;
    static constexpr int kSlots = 4;
    /// Head tags: the tag less this is the equipment type.
    static constexpr int kSlotTagBase = 100;
    /// Marks of the empty slots: this plus the type.
    static constexpr int kMarkTagBase = 50;
    static constexpr int kTreasureType = 4;

    CCBPageCardsItem();
    ~CCBPageCardsItem() override;
    static CCBPageCardsItem* create() { return engine::make<CCBPageCardsItem>(); }

    void changeWithTypeAndHero(int hId);
    [[nodiscard]] PNHeroDescInfo* getHero() const;
    [[nodiscard]] int getPosition() const { return m_position; }
    /// The piece in a slot (1 weapon to 4 treasure) of a hero; 0 when empty.
    [[nodiscard]] static int pieceInSlot(const PNHeroDescInfo* hero, int type);
    [[nodiscard]] CCBUnitHead* getSlot(int type) const;

    void onTeamPanelShown() override;
    void onTeamPanelSelectedHero(PNHeroDescInfo* hero) override;

    void refresh(QxEvent* event);
    void slotSelector(engine::Node* sender);
    void equipmentBtnSelector(engine::Node* sender);
    void treasureBtnSelector(engine::Node* sender);
    void takeOffEvent(QxEvent* event);
    void changeEvent(QxEvent* event);
    void upgradeEvent(QxEvent* event);
    void Hero_takeOffBelongHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void showSlot(int type, const PNHeroDescInfo* hero);
    [[nodiscard]] static bool ownsAny(bool treasures);

    std::array<engine::WeakPtr<CCBUnitHead>, kSlots> m_heads;
    engine::WeakPtr<CCBUnitHeroInfo> m_info;
    engine::WeakPtr<CCBUnitHeroValue> m_fightPower, m_hp, m_defense, m_attack;
    engine::WeakPtr<CCBUnitButton> m_equipmentBtn, m_treasureBtn;
    engine::WeakPtr<engine::Label> m_clickLbl;
    int m_hId = 0;
    int m_position = 0;
    /// The piece of the slot last tapped, for the card's buttons.
    int m_tappedEId = 0;
    int m_tappedType = 0;
};

using CCBPageCardsItemLoader = PNNodeLoader<CCBPageCardsItem>;
