/*
 * Lets the player choose one of five heroes and sends the choice to the server. Loading hides the
 * layout's parts and shifts the figures away; heroAction flies them in, one of them then starts
 * animation, which drops the frame, and showUI reveals the rest. A tap on a figure raises a cover,
 * plays that hero's animation and ends in heroTagSelector, which lights the choice and lowers the
 * cover. The enter button sends two requests in turn before the story page opens. Figures, lights,
 * hit areas and animations share one index from 0 to 4, while saved positions go by tag.
 */
#include "Scenes/Login/CCBSceneAvatar.h"

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Units/CCBUnitButton.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Label.h"
#include "engine/MemberBinder.h"
#include "engine/Texture.h"
#include "frame/Display.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

namespace {

constexpr const char* kActionSheet = "p00_login/login_action.plist";
constexpr const char* kOnePoint = "p01_common/onePoint.png";
constexpr int kCoverBelowPage = 100;
constexpr int kEnterPriority = -400;
constexpr float kFlySeconds = 0.1f;
constexpr float kFlyDelays[CCBSceneAvatar::kHeroCount] = {0.3f, 0.0f, 0.1f, 0.2f, 0.4f};
constexpr float kFrameDropHeight = 1.2f;
constexpr float kFrameDropSeconds = 1.0f;
constexpr float kFrameElasticPeriod = 0.4f;
constexpr float kShowUiDelay = 0.2f;
// Draw order by figure index. Each light goes one below its figure, so index 4 stands at 15 and
// its light at 14; the effects are added at 20 and 21, above all figures.
constexpr int kFigureZ[CCBSceneAvatar::kHeroCount] = {18, 18, 17, 17, 15};
constexpr const char* kLabelKeys[] = {"life", "attack", "defence"};

// One hero's type, which picks the icon in the circle, and the set of pips shown for that hero.
struct HeroType {
    int hero;
    int type;
    unsigned shownPips;  // bit k: pip 40 + k
};
// The lowest bit is the first pip: 0b001011001 has bits 0, 3, 4 and 6 set, which shows pips 40,
// 43, 44 and 46 and hides the others.
constexpr HeroType kTypes[] = {
    {4353, 2, 0b111011111}, {4354, 2, 0b111011111}, {4357, 2, 0b111011111},
    {4355, 3, 0b011111011}, {4356, 1, 0b001011001},
};

engine::Animate* frames(const char* name, int first, int count, float seconds) {
    return engine::Animate::create(WkUtils::createAni(name, first, count, seconds));
}

}  // namespace

CCBSceneAvatar::CCBSceneAvatar() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
}

bool CCBSceneAvatar::init() {
    if (!PageBase::init()) return false;
    engine::SpriteFrameCache::get().addSpriteFramesWithFile(kActionSheet);
    return true;
}

void CCBSceneAvatar::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("enterBtn", m_enterBtn);
    bind("wukong", m_wukong);
    bind("tangsheng", m_tangsheng);
    bind("bajie", m_bajie);
    bind("longnv", m_longnv);
    bind("shasheng", m_shasheng);
    bind("wukonglight", m_wukongLight);
    bind("tangshenglight", m_tangshengLight);
    bind("bajielight", m_bajieLight);
    bind("longnvlight", m_longnvLight);
    bind("shashenglight", m_shashengLight);
    bind("bord", m_bord);
    bind("tipBg", m_tipBg);
    bind("redcircle", m_redCircle);
}

void CCBSceneAvatar::onCCBLoaded() {
    setTouchPriority(kPageTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    if (CCBUnitButton* enter = m_enterBtn.get())
        if (engine::Node* pulse = enter->getChildByTag(3)) Display::playZoomInOut(pulse, 0.4f, 1.1f, 1.0f);
    // ccTouchBegan turns the index of a tapped area into a hero id through this list.
    m_heroes = kHeroIds;
    // Saves where the layout put each figure, by tag offset, before moveInFigures shifts it. Saved
    // any later, the places that heroAction flies to would be lost.
    for (int i = 0; i < kHeroCount; ++i) {
        engine::Node* f = getChildByTag(kFirstHeroTag + i);
        if (!f) continue;
        m_layoutPositions[i] = f->getPosition();
        f->setVisible(false);
    }
    for (int i = 0; i < kHeroCount; ++i) {
        if (engine::Node* f = figure(i)) reorderChild(f, kFigureZ[i]);
        // The highlight shines out from behind the chosen figure, so that its name plate stays readable.
        if (engine::Node* h = getChildByTag(kHighlightTag + i)) reorderChild(h, kFigureZ[i] - 1);
    }
    for (int k = 0; k < 3; ++k)
        if (engine::Node* n = getChildByTag(kLabelTag + k)) n->setVisible(false);
    for (int k = 0; k < kPipCount; ++k)
        if (engine::Node* n = getChildByTag(kPipTag + k)) n->setVisible(false);
    moveInFigures();
    // The frame, m_bord, comes back in animation and the other three in showUI. The casts give the
    // list one common element type.
    for (engine::Node* n : {static_cast<engine::Node*>(m_enterBtn.get()), static_cast<engine::Node*>(m_redCircle.get()),
                            static_cast<engine::Node*>(m_tipBg.get()), static_cast<engine::Node*>(m_bord.get())})
        if (n) n->setVisible(false);
    if (CCBUnitButton* enter = m_enterBtn.get()) {
        enter->setSelector(this, &CCBSceneAvatar::sureBtnSelector);
        enter->setTouchPriority(kEnterPriority);
    }
    heroAction();
}

// Starts each figure one design width or height away from its light. With a width of 640 and a
// light at x 200, index 0 starts at -440 and index 4 at 840. A figure without a light stays where
// it is.
void CCBSceneAvatar::moveInFigures() {
    const float w = View::designWidth();
    const float h = View::designHeight();
    const engine::Vec2 offsets[kHeroCount] = {{-w, 0}, {0, -h}, {-w, 0}, {0, -h}, {w, 0}};
    for (int i = 0; i < kHeroCount; ++i) {
        engine::Node* f = figure(i);
        engine::Node* h = getChildByTag(kHighlightTag + i);
        if (f && h) f->setPosition(h->getPosition() + offsets[i]);
    }
}

void CCBSceneAvatar::heroAction() {
    for (auto* s : {m_wukong.get(), m_tangsheng.get(), m_bajie.get(), m_longnv.get(), m_shasheng.get()})
        if (s) s->setVisible(true);
    for (int i = 0; i < kHeroCount; ++i) {
        engine::Node* f = figure(i);
        if (!f) continue;
        f->setVisible(true);
        // The positions were saved by tag offset and not by this loop's index, so the hero id is
        // turned back into an offset.
        const engine::Vec2 home = m_layoutPositions[kHeroIds[i] - kFirstHeroTag];
        auto* fly = engine::Ease::exponentialInOut(engine::MoveTo::create(kFlySeconds, home));
        // Only this figure carries the callback, so the frame drops once and not once per figure.
        if (kHeroIds[i] == 4356) {
            f->runAction(engine::Sequence::create(engine::DelayTime::create(kFlyDelays[i]), fly,
                                                  engine::CallFunc::create({this, &CCBSceneAvatar::animation})));
        } else {
            f->runAction(engine::Sequence::create(engine::DelayTime::create(kFlyDelays[i]), fly));
        }
    }
}

void CCBSceneAvatar::animation() {
    engine::Sprite* bord = m_bord.get();
    if (bord) {
        // The resting place has to be read before the frame is lifted. With a design height of 800
        // the frame starts at 960 and swings into its place over one second.
        const engine::Vec2 home = bord->getPosition();
        bord->setVisible(false);
        bord->setPosition(home.x, View::designHeight() * kFrameDropHeight);
        bord->setVisible(true);
        playDropMusic();
        bord->runAction(engine::Ease::create(engine::MoveTo::create(kFrameDropSeconds, home),
                                             engine::EaseCurve::ElasticOut, kFrameElasticPeriod));
    }
    // The wait runs beside the frame's move, not after it, so the buttons and texts appear while
    // the frame is still swinging.
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowUiDelay),
                                       engine::CallFunc::create({this, &CCBSceneAvatar::showUI})));
    // Set here, ahead of the delayed showUI, because addtype looks up the icon and the pips by the
    // chosen hero.
    m_chosenHero = kDefaultHero;
}

void CCBSceneAvatar::playDropMusic() { QxAudioManager::playEffect("sound/framedrop.mp3"); }

void CCBSceneAvatar::showUI() {
    // The bare kHighlightTag is the light of index 0, which is lit without a tap.
    for (engine::Node* n : {static_cast<engine::Node*>(m_enterBtn.get()), static_cast<engine::Node*>(m_redCircle.get()),
                            static_cast<engine::Node*>(m_tipBg.get()), getChildByTag(kHighlightTag)})
        if (n) n->setVisible(true);
    for (int k = 0; k < 3; ++k) {
        auto* label = getChildByTag<engine::Label>(kLabelTag + k);
        if (!label) continue;
        label->setVisible(true);
        label->setString(getLang(kLabelKeys[k]));
    }
    addtype();
}

// Redraws the type icon and the pips for the chosen hero. It runs both at the tap and at the end
// of the animation, so the old icon is first removed by its tag; otherwise icons would pile up in
// the circle. The pips are set before the circle is tested and so change even without one.
void CCBSceneAvatar::addtype() {
    engine::Sprite* circle = m_redCircle.get();
    if (circle) circle->removeChildByTag(kTypeIconTag);
    int type = 0;
    for (const HeroType& t : kTypes) {
        if (t.hero != m_chosenHero) continue;
        type = t.type;
        for (int k = 0; k < kPipCount; ++k)
            if (engine::Node* pip = getChildByTag(kPipTag + k)) pip->setVisible((t.shownPips >> k) & 1u);
    }
    if (!circle) return;
    auto* icon = engine::Sprite::create(fmt::format("p01_common/icon_type_{}.png", type));
    const engine::Size size = circle->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    circle->addChild(icon, 0, kTypeIconTag);
}

// Each path returns true, so the page claims the touch whether or not a figure was hit.
bool CCBSceneAvatar::ccTouchBegan(engine::Touch* touch) {
    // Nothing can be chosen until the frame has dropped.
    if (!isChoosing()) return true;
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    int hit = -1;
    for (int i = 0; i < kHeroCount; ++i) {
        if (engine::Node* light = getChildByTag(kHighlightTag + i)) light->setVisible(false);
        engine::Node* area = getChildByTag(kHitAreaTag + i);
        if (!area) continue;
        // The position is taken as the lower left corner. An area at (100, 50) of size 80 by 200
        // and scale 1.5 covers x 100 to 220 and y 50 to 350, edges included. Where areas overlap,
        // the lower index wins.
        const engine::Vec2 p = area->getPosition();
        const engine::Size s = area->getContentSize();
        const float right = p.x + s.width * area->getScaleX();
        const float top = p.y + s.height * area->getScaleY();
        if (at.x >= p.x && at.x <= right && at.y >= p.y && at.y <= top) {
            hit = i;
            break;
        }
    }
    if (hit < 0) return true;
    m_chosenHero = m_heroes[hit];
    addSceneCover();
    // Must be set before the animation starts, as heroTagSelector lights this index at its end.
    m_chosenIndex = hit;
    for (int i = 0; i < kHeroCount; ++i)
        if (engine::Node* light = getChildByTag(kHighlightTag + i)) light->setVisible(false);
    addAnimate(hit);
    addtype();
    return true;
}

// Raises the cover for the length of the animation. It is created at the first tap and reused by
// later ones until onExit drops it.
void CCBSceneAvatar::addSceneCover() {
    if (!m_cover) {
        m_cover = SceneCover::create(getPageTouchPriority() - kCoverBelowPage);
        if (!m_cover) return;
        // Fully transparent, so raising the cover changes nothing on screen.
        m_cover->setOpacity(0);
        QxTopLayer::getInstance()->addChild(m_cover.get());
    } else {
        m_cover->resetSelector();
    }
    setSceneCoverVisible(true);
}

// Accepts a missing cover, since the enter button calls this even when no figure was ever tapped.
void CCBSceneAvatar::setSceneCoverVisible(bool visible) {
    if (!m_cover) return;
    m_cover->setVisible(visible);
    m_cover->setActive(visible);
}

// Each of these animations has to end in heroTagSelector, or the cover would stay up. Index 4
// takes the default branch.
void CCBSceneAvatar::addAnimate(int index) {
    switch (index) {
        case 0:
            return wukongAnimate();
        case 1:
            return longnvAnimate();
        case 2:
            return bajieAnimate();
        case 3:
            return shashengAnimate();
        default:
            return tangshengAnimate();
    }
}

// Places an effect relative to the figure's current position and adds it to the page, which then
// holds it. The caller's action sequence is what removes it again.
engine::Sprite* CCBSceneAvatar::addEffect(const char* file, int index, engine::Vec2 offset, int z) {
    auto* sprite = engine::Sprite::create(file);
    if (engine::Node* f = figure(index)) sprite->setPosition(f->getPosition() + offset);
    addChild(sprite, z);
    return sprite;
}

// The bar makes one full turn in half a second, then flies off to the upper right. The sprite
// begins with the onePoint picture, which the animation's frames replace.
void CCBSceneAvatar::wukongAnimate() {
    if (engine::Node* f = figure(0)) f->runAction(frames("xiaowukong", 1, 2, 1.0f));
    engine::Sprite* bar = addEffect(kOnePoint, 0, {50, 0}, 20);
    bar->setScale(0.7f);
    // Two to four are three frames.
    bar->runAction(engine::Sequence::create(
        engine::Spawn::create(frames("kingbar", 1, 1, 0.5f), engine::RotateBy::create(0.5f, 360)),
        engine::Spawn::create(frames("kingbar", 2, 3, 0.07f), engine::MoveBy::create(0.3f, {30, 20})),
        engine::CallFunc::create({this, &CCBSceneAvatar::heroTagSelector}), engine::RemoveSelf::create()));
}

void CCBSceneAvatar::longnvAnimate() {
    if (engine::Node* f = figure(1)) f->runAction(frames("longnv", 1, 2, 0.5f));
    engine::Sprite* dragon = addEffect(kOnePoint, 1, {0, 0}, 20);
    // RemoveSelf stands last because a removed sprite runs no further actions; the callback has to
    // come before it.
    dragon->runAction(engine::Sequence::create(frames("dragon", 1, 7, 0.15f),
                                               engine::CallFunc::create({this, &CCBSceneAvatar::heroTagSelector}),
                                               engine::RemoveSelf::create()));
}

void CCBSceneAvatar::bajieAnimate() {
    if (engine::Node* f = figure(2)) f->runAction(frames("bajie", 1, 2, 1.0f));
    engine::Sprite* board = addEffect("p00_login/whiteborad.png", 2, {85, 100}, 20);
    // The board leaves on its own timer and has no callback. The money alone reports the end, so
    // heroTagSelector runs once per tap.
    board->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
    engine::Sprite* money = addEffect(kOnePoint, 2, {90, 100}, 21);
    money->runAction(engine::Sequence::create(frames("money", 1, 6, 0.16f),
                                              engine::CallFunc::create({this, &CCBSceneAvatar::heroTagSelector}),
                                              engine::RemoveSelf::create()));
}

void CCBSceneAvatar::shashengAnimate() {
    if (engine::Node* f = figure(3)) f->runAction(frames("shasheng", 1, 2, 0.5f));
    engine::Sprite* weapon = addEffect("p00_login/shasheng_wuqi.png", 3, {0, 0}, 20);
    // The weapon is a plain picture without frames; its single turn of half a second sets how long
    // the cover stays up.
    weapon->runAction(engine::Sequence::create(engine::RotateBy::create(0.5f, 360),
                                               engine::CallFunc::create({this, &CCBSceneAvatar::heroTagSelector}),
                                               engine::RemoveSelf::create()));
}

void CCBSceneAvatar::tangshengAnimate() {
    if (engine::Node* f = figure(4)) f->runAction(frames("tangsheng", 1, 2, 0.8f));
    engine::Sprite* heart = addEffect("p00_login/heart.png", 4, {-5, 150}, 20);
    heart->setScale(0.5f);
    // The heart grows from 0.5 to 1.3 in 0.6 seconds and fades in 0.2, so the callback comes after
    // 0.8 seconds.
    heart->runAction(engine::Sequence::create(engine::ScaleTo::create(0.6f, 1.3f), engine::FadeOut::create(0.2f),
                                              engine::CallFunc::create({this, &CCBSceneAvatar::heroTagSelector}),
                                              engine::RemoveSelf::create()));
}

// The common end of the five animations: the light goes on only now, as the tap had put all of
// them out.
void CCBSceneAvatar::heroTagSelector() {
    if (engine::Node* light = getChildByTag(kHighlightTag + m_chosenIndex)) light->setVisible(true);
    addtype();
    setSceneCoverVisible(false);
}

void CCBSceneAvatar::sureBtnSelector(engine::Node*) {
    if (m_choiceSent) return;  // one choice at a time; a refusal lets the player press again
    m_choiceSent = true;
    setSceneCoverVisible(false);
    // A hero of 0 means that none is set yet; the default is sent then, and selectHeroComplete
    // applies the same rule to the head.
    const int hero = m_chosenHero != 0 ? m_chosenHero : kDefaultHero;
    Server::request("User_Self", "changeRole", {{"roleId", hero}}, this, &CCBSceneAvatar::selectHeroComplete);
}

void CCBSceneAvatar::selectHeroComplete(int code, JsonView reply) {
    if (!Server::succeeded(code)) return choiceRefused(code);
    // The heroes from the reply are stored before the guide step is sent, so they stay in place
    // even if that second request is refused.
    PNAllHeroData::getInstance()->getBattleHeroDatabyJson(reply, true);
    PNUserData::getInstance()->setHead(m_chosenHero != 0 ? m_chosenHero : kDefaultHero);
    // The page changes only when this request succeeds too. If it is refused, the next press
    // starts again from changeRole.
    Server::request("User_Self", "newUserGuide", {{"step", "2"}, {"isEnterAnimation", "1"}}, this,
                    &CCBSceneAvatar::User_Self_newUserGuide);
}

void CCBSceneAvatar::User_Self_newUserGuide(int code, JsonView) {
    if (!Server::succeeded(code)) return choiceRefused(code);
    View::toPage(kStoryScreen);
}

// Shared by both requests. Clearing the flag is what lets the enter button work again.
void CCBSceneAvatar::choiceRefused(int code) {
    m_choiceSent = false;
    QxTopLayer::showError(code);
}

void CCBSceneAvatar::onExit() {
    // The cover lives on the top layer, above every page: it goes with this one.
    if (m_cover) m_cover->removeFromParent();
    // With the pointer cleared, a later addSceneCover builds a new cover instead of showing one
    // that has no parent.
    m_cover = nullptr;
    PageBase::onExit();
}
