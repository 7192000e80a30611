#pragma once
/// The guide's overlay: four dark pieces that cover the screen but for a hole around the guided
/// button, a hand in the quadrant of the hole that nudges towards it, and the guide's character
/// with a text. While shown it swallows every touch that the guided button (in front of it) does
/// not take; a tap on a text-only overlay calls its selector.

#include <array>
#include <string>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

class CCBUnitButton;

class CCBLayerGuilder : public engine::Layer,
                        public CCNode_CCBNode,
                        public CCNode_Selector,
                        public engine::LayoutOwner {
public:
    static constexpr const char* kFile = "ccb/layer_guider";
    static constexpr const char* kReaderName = "LayerGuider";
    static constexpr int kTouchPriority = -299;
    static constexpr int kTopPiece = 11;
    static constexpr int kBottomPiece = 12;
    static constexpr int kLeftPiece = 21;
    static constexpr int kRightPiece = 22;
    static constexpr int kHomeMarker = 30;
    static constexpr int kBobbingMarker = 5;
    static constexpr int kQuadrants = 4;
    /// The hole is this much wider than the button.
    static constexpr float kHoleMargin = 1.2f;
    static constexpr float kHandDistance = 0.85f;
    static constexpr float kNudge = 10;
    static constexpr float kNudgeTime = 0.5f;
    static constexpr float kBobTime = 0.5f;
    static constexpr float kBobHeight = -5;
    static constexpr float kNpcFastIn = 0.5f;
    static constexpr int kNpcJitter = 9;
    static constexpr int kTextWidth = 11;

    static CCBLayerGuilder* create() { return engine::make<CCBLayerGuilder>(); }
    bool init() override { return Layer::init(); }

    void show(const std::string& text, CCBUnitButton* button);
    void show(CCBUnitButton* button) { show("", button); }
    void show(const std::string& text) { show(text, nullptr); }
    void show() { show("", nullptr); }
    void hide();
    virtual void showText(const std::string& text);
    virtual void showClick(CCBUnitButton* button);
    virtual void hideClick();
    void showArrow(int quadrant);
    void hideArrow();
    /// 1 lower left, 2 upper left, 3 upper right, 4 lower right of the screen; the character
    /// moves to the half the hole leaves free.
    int calculateQuadrant();
    void calculateHandCoord(int quadrant);

    /// The point, in world space, that the hole goes round: the middle of the button's picture,
    /// which is what the player sees; the button's centre point when it has none. (A centre point
    /// left at its origin puts the hole on a corner of a button whose picture is not centred there,
    /// and a touch area may be wider than the picture, as a whole list row.)
    [[nodiscard]] static engine::Vec2 aimPoint(CCBUnitButton* button);

    [[nodiscard]] CCBUnitButton* getButton() const { return m_button.get(); }
    [[nodiscard]] engine::Vec2 getHolePosition() const { return m_hole; }
    [[nodiscard]] engine::Node* getShownHand() const { return m_shownHand.get(); }
    [[nodiscard]] engine::Node* getNpcNode() const { return m_npcNode.get(); }
    [[nodiscard]] engine::Label* getTextLabel() const { return m_textLabel.get(); }
    [[nodiscard]] engine::Sprite* getClickHole() const { return m_clickHole.get(); }
    [[nodiscard]] engine::Node* getPiece(int tag) const { return getChildByTag(tag); }
    [[nodiscard]] float getNpcOffset() const { return m_npcOffset; }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

protected:
    /// The hole goes round the button: its place in this layer and its scale.
    void placeHole(CCBUnitButton* button);
    void hideHands();
    /// The character back at its height for a text alone, with its marker bobbing.
    void restNpc();
    void setMaskVisible(bool visible);

    engine::Vec2 m_hole;
    double m_edgeAllowance = 0;
    float m_npcOffset = 0;

private:
    engine::WeakPtr<CCBUnitButton> m_button;
    engine::WeakPtr<engine::Node> m_shownHand;
    engine::WeakPtr<engine::Node> m_npcNode;
    engine::WeakPtr<engine::Label> m_textLabel;
    engine::WeakPtr<engine::Sprite> m_clickHole;
};

using CCBLayerGuilderLoader = PNNodeLoader<CCBLayerGuilder>;
