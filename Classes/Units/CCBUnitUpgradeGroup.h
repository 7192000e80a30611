#pragma once
/// The upgrade block: the hero's or piece's figures and six material slots. An empty slot shows
/// a bobbing marker; a filled one the material's head.

#include <array>
#include <vector>

#include "Data/PNEquipInfo.h"
#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

class CCBUnitUpgradeGroup : public engine::Node, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitUpgradeGroup";
    static constexpr int kSlots = 6;
    static constexpr int kMarkerTagBase = 10;
    static constexpr int kDecorationTagBase = 50;
    static constexpr int kAnimationTag = 1000;
    static constexpr int kAnimationZ = 10;
    static constexpr int kInfoZ = 2;
    static constexpr int kBobActionTag = 0xb0b;
    static constexpr float kBobHeight = 3.f;
    static constexpr float kBobTime = 1.f;
    static constexpr const char* kAnimationName = "soldier_ck";
    static constexpr int kAnimationFrames = 13;
    static constexpr float kAnimationDelay = 0.05f;
    static constexpr int kEmptyMaterial = -1;
    /// The sheet holding the frames of the eating animation.
    static constexpr const char* kAnimationSheet = "fx/soldier_ck.plist";
    /// Unseen buttons over the slots, one a slot, tagged from here.
    static constexpr int kSlotButtonTagBase = 70;
    static constexpr const char* kSlotArea = "p01_common/bg_slot.png";
    static constexpr float kPulseTime = 0.3f;
    static constexpr float kPulseScale = 1.2f;

    static CCBUnitUpgradeGroup* create() { return engine::make<CCBUnitUpgradeGroup>(); }
    bool init() override { return true; }

    void initWithHeroInfo(PNHeroDescInfo* hero);
    void initWithEquipInfo(PNEquipInfo* equip);
    /// The materials, heroes or pieces; only the first six are shown.
    template <class Record>
    void addHeroArray(const std::vector<Record*>& records) {
        m_materials.clear();
        for (Record* record : records) m_materials.emplace_back(record);
    }
    template <class Record>
    void addHeroArray(const std::vector<engine::RefPtr<Record>>& records) {
        m_materials.clear();
        for (const auto& record : records) m_materials.emplace_back(record.get());
    }
    void removeAllArray() { m_materials.clear(); }
    /// Empties the slots, then shows each material in its slot. The record is not used.
    void changeCardInformation(PNHeroAndEquipInfo* record);
    void resetUpgrade();
    void playUpgrade();
    /// Lays an unseen button over each slot that has none yet, so that a tap on a slot calls
    /// `onTap`; the slot stays as the group draws it.
    void addSlotButtons(const CCNode_Selector::Selector& onTap);
    /// The card of the thing being fed swells and comes back, once it has taken its materials.
    void pulseCard();

    [[nodiscard]] CCBUnitHeroInfo* getInfo() const { return m_info.get(); }
    [[nodiscard]] CCBUnitHead* getSlotHead(int slot) const { return getChildByTag<CCBUnitHead>(slot); }
    [[nodiscard]] engine::Node* getSlotMarker(int slot) const { return getChildByTag(kMarkerTagBase + slot); }
    [[nodiscard]] std::size_t materialCount() const { return m_materials.size(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onExit() override;

private:
    void bob(int slot);
    void stopMarker(int slot);
    void fillSlot(int slot, const PNHeroAndEquipInfo* material);

    engine::RefPtr<PNHeroDescInfo> m_hero;
    engine::RefPtr<PNEquipInfo> m_equip;
    engine::WeakPtr<CCBUnitHeroInfo> m_info;
    std::vector<engine::RefPtr<PNHeroAndEquipInfo>> m_materials;
    std::array<engine::Vec2, kSlots> m_markerPlaces{};
    bool m_sheetInUse = false;
};

using CCBUnitUpgradeGroupLoader = PNNodeLoader<CCBUnitUpgradeGroup>;
