/*
 * Guides the player to a button, or shows a text alone. show() takes either showClick or
 * hideClick, both of which a subclass may replace. For a button, placeHole sets m_hole and the
 * hole's scale first, because the dark pieces, the quadrant and the hand's place are all worked
 * out from them. The hands are children tagged by quadrant, 1 to 4, and m_shownHand remembers the
 * one in use.
 */
#include "Tutorial/CCBLayerGuilder.h"

#include <cmath>

#include "Units/CCBUnitButton.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "engine/Time.h"
#include "frame/CCActionUtil.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {
constexpr int kPieces[] = {CCBLayerGuilder::kTopPiece, CCBLayerGuilder::kBottomPiece, CCBLayerGuilder::kLeftPiece,
                           CCBLayerGuilder::kRightPiece};

/// Scales `node` so that its content spans `w` × `h`; a node of no size is left alone.
void stretch(engine::Node* node, float w, float h) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    if (size.width > 0) node->setScaleX(w / size.width);
    if (size.height > 0) node->setScaleY(h / size.height);
}

/// The hand of each quadrant nudges along the diagonal towards the hole.
engine::Vec2 nudgeOf(int quadrant) {
    // The signs are the reverse of the offsets in calculateHandCoord: hand 1 stands up and right
    // of the hole, so it moves down and left. Change both together.
    constexpr float d = CCBLayerGuilder::kNudge;
    switch (quadrant) {
        case 1:
            return {-d, -d};
        case 2:
            return {-d, d};
        case 3:
            return {d, d};
        default:
            return {d, -d};
    }
}
}  // namespace

void CCBLayerGuilder::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("npcNode", m_npcNode);
    bind("textLabel", m_textLabel);
    bind("clickHole", m_clickHole);
}

void CCBLayerGuilder::onCCBLoaded() {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    if (engine::Label* label = m_textLabel.get()) label->setString("");
    hideHands();
    if (engine::Sprite* hole = m_clickHole.get()) {
        const double halfW = hole->getContentSize().width / 2.0;
        const double halfH = hole->getContentSize().height / 2.0;
        // How much further the sprite's corner lies from its centre than its side does. A sprite
        // of 60 × 80 gives 50 - 30 = 20, measured before any scaling.
        m_edgeAllowance = std::sqrt(halfW * halfW + halfH * halfH) - halfW;
    }
    // The character keeps the distance from the centre that the layout gives it, on a window
    // taller than the layout too (the design area then grows in height).
    const float authoredHeight = getContentSize().height > 0 ? getContentSize().height : View::designHeight();
    // A character at 600 in a layout 960 high gets 120; with a design height of 1136 it then rests
    // at 568 + 120 = 688.
    if (engine::Node* npc = m_npcNode.get()) m_npcOffset = npc->getPositionY() - authoredHeight / 2;
    // Nothing is shown until a pointer asks.
    setVisible(false);
}

// A hidden overlay refuses the touch, so it blocks nothing.
bool CCBLayerGuilder::ccTouchBegan(engine::Touch*) { return isVisible(); }

void CCBLayerGuilder::ccTouchEnded(engine::Touch*) {
    // The callback may drop the last hold on this layer, so it is kept until the call returns.
    engine::RefPtr<CCBLayerGuilder> keep(this);
    invokeSelector(this);
}

void CCBLayerGuilder::show(const std::string& text, CCBUnitButton* button) {
    m_button = button;
    // An empty text hides the character and leaves the label's old string in place.
    if (engine::Node* npc = m_npcNode.get()) npc->setVisible(!text.empty());
    if (!text.empty()) showText(text);
    if (button)
        showClick(button);
    else
        hideClick();
    setVisible(true);
}

void CCBLayerGuilder::hide() {
    // The hand is not reset here, so showing the same quadrant again finds it still nudging.
    m_button = nullptr;
    setVisible(false);
}

void CCBLayerGuilder::showText(const std::string& text) {
    if (engine::Label* label = m_textLabel.get()) label->setString(Lang::insertEnter(text, kTextWidth));
}

void CCBLayerGuilder::setMaskVisible(bool visible) {
    // The top piece is left out because it stays visible in both cases: without a hole, hideClick
    // stretches it over the whole screen as the only cover.
    for (int tag : {kBottomPiece, kLeftPiece, kRightPiece})
        if (engine::Node* piece = getChildByTag(tag)) piece->setVisible(visible);
    if (engine::Node* top = getChildByTag(kTopPiece)) top->setVisible(true);
    if (engine::Sprite* hole = m_clickHole.get()) hole->setVisible(visible);
}

engine::Vec2 CCBLayerGuilder::aimPoint(CCBUnitButton* button) {
    if (const engine::Sprite* picture = button->getBG()) {
        const engine::Size size = picture->getContentSize();
        return picture->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    return button->convertToWorldSpace(button->getCenterPoint());
}

void CCBLayerGuilder::placeHole(CCBUnitButton* button) {
    // Set before the sprite is checked, so the quadrant can be worked out even without a hole
    // sprite.
    m_hole = convertToNodeSpace(aimPoint(button));
    engine::Sprite* hole = m_clickHole.get();
    if (!hole) return;
    hole->setPosition(m_hole);
    const float holeWidth = hole->getContentSize().width;
    // Only widths count: a button 100 wide at scale 1 and a sprite 60 wide give 100 × 1.2 / 60 =
    // 2, a hole 120 wide.
    if (holeWidth > 0) hole->setScale(button->getContentSize().width * button->getScaleX() * kHoleMargin / holeWidth);
}

void CCBLayerGuilder::showClick(CCBUnitButton* button) {
    setMaskVisible(true);
    placeHole(button);
    const float w = View::designWidth();
    const float h = View::designHeight();
    const engine::Sprite* hole = m_clickHole.get();
    // Half the size of the scaled hole. Without a sprite both are 0 and the pieces meet at the aim
    // point.
    const float ex = hole ? hole->getContentSize().width * hole->getScaleX() / 2 : 0;
    const float ey = hole ? hole->getContentSize().height * hole->getScaleY() / 2 : 0;
    const float hx = m_hole.x;
    const float hy = m_hole.y;
    if (engine::Node* top = getChildByTag(kTopPiece)) {
        top->setPosition(0, hy + ey);
        stretch(top, w, h);
    }
    if (engine::Node* bottom = getChildByTag(kBottomPiece)) {
        bottom->setPosition(0, hy - ey);
        stretch(bottom, w, h);
    }
    // The side pieces fill only the band as high as the hole. With w = 640, hx = 200 and ex = 60,
    // the left one is 140 wide and the right one 380, leaving 120 for the hole.
    if (engine::Node* left = getChildByTag(kLeftPiece)) {
        left->setPosition(hx - ex, hy);
        stretch(left, hx - ex, 2 * ey);
    }
    if (engine::Node* right = getChildByTag(kRightPiece)) {
        right->setPosition(hx + ex, hy);
        stretch(right, w - hx - ex, 2 * ey);
    }
    showArrow(calculateQuadrant());
}

void CCBLayerGuilder::hideClick() {
    setMaskVisible(false);
    if (engine::Node* top = getChildByTag(kTopPiece)) {
        top->setPosition(0, 0);
        stretch(top, View::designWidth(), View::designHeight());
    }
    hideArrow();
    restNpc();
}

void CCBLayerGuilder::restNpc() {
    engine::Node* npc = m_npcNode.get();
    if (!npc) return;
    npc->setPositionY(View::designHeight() / 2 + m_npcOffset);
    if (engine::Node* marker = npc->getChildByTag(kBobbingMarker)) {
        // The old bobbing is stopped first, or repeated calls would stack their movements.
        marker->stopAllActions();
        CCActionUtil::upAndDown(marker, kBobTime, kBobHeight);
    }
}

// Does more than calculate: it also places the quadrant's hand and moves the character, so call it
// only when both should change.
int CCBLayerGuilder::calculateQuadrant() {
    engine::Node* npc = m_npcNode.get();
    if (npc)
        if (const engine::Node* home = getChildByTag(kHomeMarker)) npc->setPosition(home->getPosition());
    const float w = View::designWidth();
    const float h = View::designHeight();
    int quadrant = 0;
    // On 640 × 960 a hole at (500, 200) gives 4. A hole exactly on the vertical middle line counts
    // as right, and on the horizontal one as 2 or 4.
    if (m_hole.x < w / 2)
        quadrant = m_hole.y < h / 2 ? 1 : 2;
    else
        quadrant = m_hole.y > h / 2 ? 3 : 4;
    calculateHandCoord(quadrant);
    if (npc) {
        const auto r1 = static_cast<float>(engine::Random::between(0, kNpcJitter));
        const auto r2 = static_cast<float>(engine::Random::between(0, kNpcJitter));
        const bool holeBelow = quadrant == 1 || quadrant == 4;
        // With h = 960, an offset of 120 and r2 = 5, the character goes to 605 for a low hole and
        // to 355 for a high one.
        const float y = holeBelow ? h / 2 + m_npcOffset + r2 : h / 2 - m_npcOffset - r2;
        npc->setPosition(npc->getPositionX() + r1, y);
        CCActionUtil::fastIn(npc, kNpcFastIn);
    }
    return quadrant;
}

void CCBLayerGuilder::calculateHandCoord(int quadrant) {
    engine::Node* hand = getChildByTag(quadrant);
    const engine::Sprite* hole = m_clickHole.get();
    if (!hand || !hole) return;
    // Needs the scale that placeHole has set. A 60 × 80 sprite at scale 2 gives (60 + 20) × 0.85 =
    // 68, so for a hole at (200, 300) hand 1 stands at (268, 368).
    const auto off =
        static_cast<float>((hole->getContentSize().width * hole->getScaleX() / 2.0 + m_edgeAllowance) * kHandDistance);
    const float hx = m_hole.x;
    const float hy = m_hole.y;
    switch (quadrant) {
        case 1:
            hand->setPosition(hx + off, hy + off);
            break;
        case 2:
            hand->setPosition(hx + off, hy - off);
            break;
        case 3:
            hand->setPosition(hx - off, hy - off);
            break;
        default:
            hand->setPosition(hx - off, hy + off);
            break;
    }
}

void CCBLayerGuilder::showArrow(int quadrant) {
    engine::Node* shown = m_shownHand.get();
    if (shown && shown->getTag() == quadrant) return;  // the same hand keeps nudging
    if (shown) shown->setVisible(false);
    engine::Node* hand = getChildByTag(quadrant);
    m_shownHand = hand;
    if (!hand) return;
    hand->setVisible(true);
    // hideArrow only hides the hand, so an earlier nudge may still be running and would add to the
    // new one.
    hand->stopAllActions();
    auto* move = engine::MoveBy::create(kNudgeTime, nudgeOf(quadrant));
    // Each move is followed by its reverse, so the hand returns to its start and does not drift.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(move, move->reverse())));
}

void CCBLayerGuilder::hideArrow() {
    if (engine::Node* shown = m_shownHand.get()) shown->setVisible(false);
    // Forgetting the hand matters: otherwise showArrow would take the same quadrant as already
    // shown and leave it hidden.
    m_shownHand = nullptr;
}

void CCBLayerGuilder::hideHands() {
    for (int tag = 1; tag <= kQuadrants; ++tag)
        if (engine::Node* hand = getChildByTag(tag)) hand->setVisible(false);
    m_shownHand = nullptr;
}
