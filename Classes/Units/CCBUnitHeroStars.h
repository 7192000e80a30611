#pragma once
/// A row of up to five stars (children 1 to 5); a centred row keeps the lit stars centred on
/// its origin.

#include "engine/LayoutCustomTarget.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBUnitHeroStars : public engine::Node,
                         public CCNode_CCBNode,
                         public engine::LayoutOwner,
                         public engine::LayoutCustomTarget {
public:
    static constexpr const char* kReaderName = "UnitHeroStars";
    static constexpr const char* kFile = "ccb/unit_stars_in_list";
    static constexpr int kMaxStars = 5;

    static CCBUnitHeroStars* create() { return engine::make<CCBUnitHeroStars>(); }
    bool init() override { return true; }

    [[nodiscard]] virtual int getValue() const { return m_value; }
    /// Lights stars 1 to n; a value outside 0 to 5 is clamped for drawing.
    virtual void setValue(int n);
    [[nodiscard]] virtual bool getAlignCenter() const { return m_alignCenter; }
    virtual void setAlignCenter(bool on) { m_alignCenter = on; }

    bool onCustomProperty(const std::string& name, const engine::LayoutValue& value) override;
    void onCCBLoaded() override;

    /// The spacing of centred rows, taken from the first centred row read (0 before).
    [[nodiscard]] static float spacing();
    /// The x of the first star of a centred row of n stars.
    [[nodiscard]] static float firstOffset(int n);

private:
    int m_value = 0;
    bool m_alignCenter = false;
};

using CCBUnitHeroStarsLoader = PNNodeLoader<CCBUnitHeroStars>;
