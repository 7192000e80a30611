/*
 * Declares a panel with two labels whose render methods come in three layers: without arguments
 * they fetch the numbers, with numbers they store and format them, and with a string they just
 * write the label. The setters enter at the middle layer, and only when the number differs from
 * the stored one.
 */
#pragma once
/// The team's leadership (used of total) and fighting power, redrawn only when they change.

#include <string>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/PNNodeLoader.h"

class CCBUnitTeamPointInfo : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitTeamPointInfo";

    static CCBUnitTeamPointInfo* create() { return engine::make<CCBUnitTeamPointInfo>(); }
    bool init() override { return true; }

    [[nodiscard]] virtual int getLeadTotal() const { return m_leadTotal; }
    virtual void setLeadTotal(int total);
    [[nodiscard]] virtual int getLeadValue() const { return m_leadValue; }
    virtual void setLeadValue(int value);
    [[nodiscard]] virtual int getFightValue() const { return m_fightValue; }
    virtual void setFightValue(int value);

    // Leaves the stored numbers alone, so a setter that is later given the stored number returns
    // early and this text stays.
    void renderLead(const std::string& text);
    void renderLead(int value, int total);
    /// From the hero store and the profile.
    void renderLead();
    void renderFight(const std::string& text);
    void renderFight(int value);
    void renderFight();
    void render();

    [[nodiscard]] engine::Label* getLeadLabel() const { return m_leadPointLabel.get(); }
    [[nodiscard]] engine::Label* getFightLabel() const { return m_fightPointLabel.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;

private:
    // Bound from the layout and held weakly; with a null label the drawing is skipped while the
    // numbers are still kept.
    engine::WeakPtr<engine::Label> m_leadPointLabel;
    engine::WeakPtr<engine::Label> m_fightPointLabel;
    int m_leadValue = 0;
    int m_leadTotal = 0;
    int m_fightValue = 0;
};

using CCBUnitTeamPointInfoLoader = PNNodeLoader<CCBUnitTeamPointInfo>;
