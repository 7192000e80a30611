/*
 * Builds the defeat screen in init: it takes the button places from a stub layout, adds three
 * hidden buttons and drops the figure from above the screen, with a thud and a shake when it
 * lands. The button delay and the fall run side by side, so their times must fit together. The
 * sprite sheet is loaded before the figure is made and released in onExit.
 */
#include "Battle/BattleLossView.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Texture.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

using namespace engine;

namespace {
constexpr const char* kStub = "ccb/stub_receive_movie";
constexpr const char* kFigureFrame = "failmonkey{:04d}.png";
constexpr const char* kThud = "sound/dropcollision.mp3";
constexpr float kFigureStartAbove = 70.f;
constexpr float kFigureRestAbove = 130.f;
constexpr float kShakeStep = 0.05f;
/// The three buttons stand in one row: narrower than a page button so that they keep apart.
constexpr float kButtonScale = 0.7f;

Animation* figureFrames(int from, int to, float delay) {
    auto* anim = Animation::create();
    for (int i = from; i <= to; ++i) anim->addSpriteFrameWithName(fmt::format(kFigureFrame, i));
    anim->setDelayPerUnit(delay);
    return anim;
}

// The node ends where it began only when a + c equals b + d, as in 20 + 25 = 35 + 10 and 30 + 25 =
// 45 + 10. Other sums leave it displaced.
ActionInterval* shakeBy(float a, float b, float c, float d) {
    return Sequence::create(MoveBy::create(kShakeStep, {-a, a}), MoveBy::create(kShakeStep, {b, -b}),
                            MoveBy::create(kShakeStep, {-c, c}), MoveBy::create(kShakeStep, {d, -d}));
}
}  // namespace

bool BattleLossView::init(Ref* target, Selector upgrade, Selector recruit, Selector replay, Selector tap) {
    if (!SceneCover::init(kTouchPriority)) return false;
    (void)target;  // each selector carries its own target
    m_upgrade = std::move(upgrade);
    m_recruit = std::move(recruit);
    m_replay = std::move(replay);
    m_tap = std::move(tap);
    SpriteFrameCache::get().addSpriteFramesWithFile(kSheet);
    m_holdsSheet = true;
    // The stub is only read for positions and is let go when init ends; a missing stub or tag puts
    // the button at the page origin.
    RefPtr<Node> stub(PNCCBLoader::load(kStub));
    const Vec2 origin = View::pageOrigin();
    auto at = [&](int tag) {
        Node* place = stub ? stub->getChildByTag(tag) : nullptr;
        return (place ? place->getPosition() : Vec2()) + origin;
    };
    addButton(kUpgradeTag, Lang::btnUpGrade(), m_upgrade, at(kUpgradeTag));
    addButton(kRecruitTag, Lang::btnHire(), m_recruit, at(kRecruitTag));
    addButton(kReplayTag, Lang::btnReplay(), m_replay, at(kReplayTag));
    dropFigure();
    setSelector(m_tap);
    setActive(true);
    return true;
}

void BattleLossView::addButton(int tag, const std::string& caption, Selector selector, Vec2 at) {
    CCBUnitButton* button = CCBUnitButton::loadFromCCB(caption, std::move(selector), kButtonPriority);
    if (!button) return;
    button->setScale(kButtonScale);
    button->setPosition(at);
    // The figure lands after 0.5 + 0.5 = 1 s and shakes for 0.2 s, so the buttons, due at 1.5 s,
    // appear once it rests.
    button->setVisible(false);
    button->runAction(Sequence::create(DelayTime::create(kButtonsAfter), Show::create()));
    addChild(button, 2, tag);
}

CCBUnitButton* BattleLossView::button(int tag) const { return dynamic_cast<CCBUnitButton*>(getChildByTag(tag)); }

void BattleLossView::dropFigure() {
    const Vec2 centre = View::designCenter();
    auto* figure = Sprite::createWithSpriteFrameName(fmt::format(kFigureFrame, 1));
    figure->setPosition(centre.x, View::designHeight() + kFigureStartAbove);
    addChild(figure, 1);
    auto thud = CallFunc::create(Callback<>::function([] {
        if (Node* bg = View::getbackgroundNode()) bg->runAction(shakeBy(30, 45, 25, 10));
        QxAudioManager::playEffect(kThud);
    }));
    figure->runAction(Sequence::create(
        DelayTime::create(0.5f), Ease::in(MoveTo::create(0.5f, {centre.x, centre.y + kFigureRestAbove})),
        Spawn::create(thud, Animate::create(figureFrames(1, 2, 0.01f))), shakeBy(20, 35, 25, 10)));
}

void BattleLossView::onExit() {
    setActive(false);
    // The flag pairs one release with one load, so a second exit does not release the sheet again.
    if (m_holdsSheet) SpriteFrameCache::get().removeSpriteFramesFromFile(kSheet);
    m_holdsSheet = false;
    SceneCover::onExit();
}
