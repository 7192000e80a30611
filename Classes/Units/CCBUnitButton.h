#pragma once
/// The plain button every page, popup, panel and row is built from: a background, a label, a
/// hit area, a press that grows the button, a click sound and the owner's handler on a tap.

#include <string>

#include "engine/Label.h"
#include "engine/LayoutCustomTarget.h"
#include "engine/LayoutOwner.h"
#include "engine/LayoutSelectorTarget.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Enabled.h"
#include "frame/CCNode_Selector.h"
#include "frame/CCNode_Touch.h"
#include "frame/PNNodeLoader.h"

class CCBUnitButton : public engine::Node,
                      public CCNode_Touch,
                      public CCNode_Enabled,
                      public CCNode_Selector,
                      public CCNode_CCBNode,
                      public engine::LayoutOwner,
                      public engine::LayoutSelectorTarget,
                      public engine::LayoutCustomTarget {
public:
    static constexpr const char* kReaderName = "UnitButton";
    static constexpr const char* kPageFile = "ccb/unit_button_page";
    static constexpr const char* kListFile = "ccb/unit_button_list";
    static constexpr int kBgTag = 1;
    static constexpr int kLabelTag = 2;
    static constexpr int kHitAreaTag = 1002;
    static constexpr float kPressedScale = 1.1f;

    static CCBUnitButton* create() { return engine::make<CCBUnitButton>(); }
    static CCBUnitButton* createWithBG(engine::Sprite* sprite);
    static CCBUnitButton* createWithBG(const std::string& file);
    /// Turns a sprite standing in a parent into a button in its place, the sprite its background.
    static CCBUnitButton* replaceSprite(engine::Sprite* sprite);

    /// A button read from a button layout (the page button by default); null when it cannot be read.
    static CCBUnitButton* loadFromCCB(const std::string& label);
    static CCBUnitButton* loadFromCCB(const std::string& label, int priority);
    static CCBUnitButton* loadFromCCB(const std::string& label, Selector selector, int priority = kDefaultPriority);
    static CCBUnitButton* loadFromCCB(const std::string& file, const std::string& label);
    static CCBUnitButton* loadFromCCB(const std::string& file, const std::string& label, int priority);
    static CCBUnitButton* loadFromCCB(const std::string& file, const std::string& label, Selector selector,
                                      int priority = kDefaultPriority);

    bool init() override { return true; }

    void config(const std::string& label);
    void config(Selector selector) { setSelector(std::move(selector)); }
    void config(const std::string& label, Selector selector);
    template <class T, class R>
    void config(const std::string& label, T* target, R (T::*handler)(engine::Node*)) {
        config(label, Selector(target, handler));
    }

    void changeBG(engine::Sprite* sprite);
    void changeBG(const std::string& file);

    [[nodiscard]] engine::Sprite* getBG() const { return m_bg.get(); }
    [[nodiscard]] engine::Label* getLabel() const { return m_label.get(); }

    [[nodiscard]] virtual bool getZoomTouch() const { return m_zoomTouch; }
    virtual void setZoomTouch(bool on) { m_zoomTouch = on; }
    [[nodiscard]] virtual bool getHasClickSound() const { return m_hasClickSound; }
    virtual void setHasClickSound(bool on) { m_hasClickSound = on; }
    [[nodiscard]] virtual engine::Vec2 getCenterPoint() const { return m_centerPoint; }
    void setCenterPoint(engine::Vec2 point) { m_centerPoint = point; }

    [[nodiscard]] bool checkThisTouchable() override { return isVisible() && getEnabled(); }
    void renderTouchState() override;
    void activateTouch() override;
    virtual void playClickSound();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onLayoutSelector(const engine::Callback<engine::Node*>& selector) override { setSelector(selector); }
    bool onCustomProperty(const std::string& name, const engine::LayoutValue& value) override;

    void onEnter() override;
    void onExit() override;

protected:
    /// The rectangle a placeholder child marks (position and scaled size); the placeholder goes.
    static engine::Rect takePlaceholderRect(engine::Node* placeholder);

private:
    void takeHitAreaChild();

    engine::WeakPtr<engine::Sprite> m_bg;
    engine::WeakPtr<engine::Label> m_label;
    bool m_zoomTouch = true;
    bool m_hasClickSound = true;
    engine::Vec2 m_centerPoint;
};

using CCBUnitButtonLoader = PNNodeLoader<CCBUnitButton>;
