#pragma once
/// A title with its value right after it ("攻击 1200"); a long value can be squeezed to fit.

#include <string>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBUnitHeroValue : public engine::Node, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitHeroValue";
    static constexpr const char* kFile = "ccb/unit_label_bar_white_1";
    /// Widest a squeezed value is drawn.
    static constexpr float kMaxValueWidth = 60.f;
    /// The texts of the rows: titles ("text_life", "text_fight"…) and value formats.
    static constexpr const char* kBundle = "CCBUnitHeroValue";

    static CCBUnitHeroValue* create() { return engine::make<CCBUnitHeroValue>(); }
    static CCBUnitHeroValue* loadFromCCB() { return loadFromCCB(kFile); }
    static CCBUnitHeroValue* loadFromCCB(const std::string& file);
    bool init() override { return true; }

    void setTitle(const std::string& text);
    void setValue(const std::string& text, bool shrink);
    void setValue(const std::string& text) { setValue(text, false); }
    void setValueColor(engine::Color3B colour);
    /// Titles a row by a key of the rows' bundle and shows a whole number; a row its layout lacks is passed over.
    static void fill(CCBUnitHeroValue* row, const char* titleKey, int value);
    void checkTextLength();
    /// A blinking "+gain" in `overlay`, just right of this row's value on its middle line: what
    /// the value will rise by.
    engine::Label* addGainBeside(engine::Node* overlay, int gain, float fontSize, engine::Color3B colour) const;

    [[nodiscard]] engine::Label* getTitleLabel() const { return m_titleLabel.get(); }
    [[nodiscard]] engine::Label* getValueLabel() const { return m_valueLabel.get(); }
    [[nodiscard]] engine::Node* getBG() const { return m_bg.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    engine::WeakPtr<engine::Node> m_bg;
    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<engine::Label> m_valueLabel;
    engine::Vec2 m_valuePlace;
};

using CCBUnitHeroValueLoader = PNNodeLoader<CCBUnitHeroValue>;
