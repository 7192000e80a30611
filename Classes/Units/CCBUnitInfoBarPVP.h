/*
 * Keeps two labels that are filled by name when the layout is read and handed out through getters;
 * the class itself writes no text.
 */
#pragma once
/// The arena strip with the player's rank and points; the pages write the two texts.

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/PNNodeLoader.h"

class CCBUnitInfoBarPVP : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitInfoBarPVP";

    static CCBUnitInfoBarPVP* create() { return engine::make<CCBUnitInfoBarPVP>(); }
    bool init() override { return true; }

    // Null when the strip was made by create() without a layout, so callers test the result first.
    [[nodiscard]] engine::Label* getRankLabel() const { return m_rankLabel.get(); }
    [[nodiscard]] engine::Label* getPointLabel() const { return m_pointLabel.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;

private:
    engine::WeakPtr<engine::Label> m_rankLabel;
    engine::WeakPtr<engine::Label> m_pointLabel;
};

using CCBUnitInfoBarPVPLoader = PNNodeLoader<CCBUnitInfoBarPVP>;
