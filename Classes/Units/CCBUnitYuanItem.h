/*
 * Keeps the on flag apart from the layout's icons and label, so the flag may be set before they
 * are bound: onCCBLoaded draws whatever state it then has.
 */
#pragma once
/// One fate line of a hero: its name and a lit or dark mark.

#include <string>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBUnitYuanItem : public engine::Node, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitYuanItem";

    static CCBUnitYuanItem* create() { return engine::make<CCBUnitYuanItem>(); }
    bool init() override { return true; }

    [[nodiscard]] virtual bool getIsOn() const { return m_isOn; }
    virtual void setIsOn(bool on);
    // Unlike the flag, the text is not kept here, so a text given before the label is bound is
    // lost.
    void render(const std::string& text, bool on);
    // This form also turns the item off, even if it was on.
    void render(const std::string& text) { render(text, false); }
    void renderState();

    [[nodiscard]] engine::Label* getLabel() const { return m_label.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override { renderState(); }

private:
    engine::WeakPtr<engine::Sprite> m_iconOff;
    engine::WeakPtr<engine::Sprite> m_iconOn;
    engine::WeakPtr<engine::Label> m_label;
    bool m_isOn = false;
};

using CCBUnitYuanItemLoader = PNNodeLoader<CCBUnitYuanItem>;
