/*
 * Plays the reward show as one timed chain of steps. The factories all lead to init, which builds
 * and places the parts and schedules start; start then queues flash, grow, dropFlash, reveal and
 * finish. The item, labels and buttons exist from init on, but the item joins the movie in reveal
 * and the others in finish. finish also calls the completion handler, after which the movie stays
 * up. Positions and label templates come from a layout shared by all movies.
 */
#include "frame/ReceiveMovie.h"
#include "frame/CCActionUtil.h"

#include "Units/CCBUnitButton.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Animation.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"
#include "frame/PageBase.h"
#include "frame/QxAudioManager.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

constexpr engine::Vec2 kCenter{240, 400};
constexpr float kStep = 0.2f;
// Shorter than one frame at 60 a second (about 0.017), so the flash vanishes practically at once.
constexpr float kFlashFade = 0.005f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kTurnSeconds = 5.f;
constexpr float kBobSeconds = 0.4f;
constexpr float kBobHeight = 10.f;
constexpr float kBlinkSeconds = 0.7f;
constexpr float kRaise = 1.3f;
constexpr std::uint8_t kDim = 153;

// Weak, so remembering the latest movie does not keep it alive.
engine::WeakPtr<ReceiveMovie>& current() {
    static engine::WeakPtr<ReceiveMovie> movie;
    return movie;
}

// Strong, so the layout survives from one movie to the next; it is only read for positions and
// label templates.
engine::RefPtr<engine::Node>& stubNode() {
    static engine::RefPtr<engine::Node> node;
    return node;
}

}  // namespace

// --- factories ------------------------------------------------------------------------------------

ReceiveMovie* ReceiveMovie::createWithTwoBtnSelector(engine::Node* node, const std::string& text,
                                                     const std::string& caption1, Selector action1,
                                                     const std::string& caption2, Selector action2, Selector done,
                                                     bool withCalabash, bool raised) {
    return engine::make<ReceiveMovie>(node, text, caption1, std::move(action1), caption2, std::move(action2),
                                      std::move(done), withCalabash, raised);
}

ReceiveMovie* ReceiveMovie::createWithBtnSelector(engine::Node* node, const std::string& text,
                                                  const std::string& caption, Selector action, Selector done,
                                                  bool raised) {
    // The empty second caption means a single button.
    return engine::make<ReceiveMovie>(node, text, caption, std::move(action), std::string(), Selector(),
                                      std::move(done), false, raised);
}

ReceiveMovie* ReceiveMovie::createWithLabel(engine::Node* node, const std::string& text, const std::string& caption,
                                            Selector done) {
    // With no action given, the button falls back to btnSelector and closes the movie.
    return engine::make<ReceiveMovie>(node, text, caption, Selector(), std::string(), Selector(), std::move(done),
                                      false, false);
}

ReceiveMovie* ReceiveMovie::createWithBtnSelector(engine::Node* node, const std::string& caption, Selector action,
                                                  Selector done) {
    return engine::make<ReceiveMovie>(node, std::string(), caption, std::move(action), std::string(), Selector(),
                                      std::move(done), false, false);
}

ReceiveMovie* ReceiveMovie::currentInstance() { return current().get(); }

// Defaulted here, where CCBUnitButton is a complete type; the header only declares it.
ReceiveMovie::ReceiveMovie() = default;
ReceiveMovie::~ReceiveMovie() = default;

// --- set-up -----------------------------------------------------------------------------------------

engine::Node* ReceiveMovie::stub() {
    auto& node = stubNode();
    // A failed load leaves the slot empty, so the next call tries again.
    if (!node) node = PNCCBLoader::load(kStubFile);
    return node.get();
}

engine::Vec2 ReceiveMovie::stubPosition(int tag) {
    engine::Node* layout = stub();
    engine::Node* child = layout ? layout->getChildByTag(tag) : nullptr;
    // A missing layout or child puts the part at the centre instead of failing.
    return child ? child->getPosition() : kCenter;
}

engine::Vec2 ReceiveMovie::getNodePosition() { return stubPosition(kItemTag); }

bool ReceiveMovie::init(engine::Node* node, const std::string& text, const std::string& caption1, Selector action1,
                        const std::string& caption2, Selector action2, Selector done, bool withCalabash, bool raised) {
    if (!node) return false;
    // Set after the null check, so a refused movie does not replace the current one.
    current() = this;
    // Must precede placeNode, which chooses the arrangement by it.
    m_withCalabash = withCalabash;
    placeNode(node, raised);
    makeLabels(text);
    makeButtons(caption1, std::move(action1), caption2, std::move(action2));
    // The handler runs once the show is over, even if the page that asked has gone by then.
    setSelector(std::move(done.hold()));

    SceneCover* cover = SceneCover::create(kCoverPriority);
    // Invisible but already active during the flash; reveal fades it in.
    cover->setOpacity(0);
    cover->setPosition(View::sceneOriginInPage());
    cover->setActive(true);
    addChild(cover, -1);
    m_cover = cover;
    setPosition(View::pageOrigin());
    // Starting from the scheduler leaves the caller time to add the movie and call setPlayMusic
    // before flash reads the setting.
    scheduleOnce(&ReceiveMovie::start, 0);
    return true;
}

void ReceiveMovie::placeNode(engine::Node* item, bool raised) {
    const engine::Vec2 at = getNodePosition();
    if (!m_withCalabash) {
        // Raising scales the height only: a layout y of 400 becomes 520.
        item->setPosition(raised ? engine::Vec2(at.x, at.y * kRaise) : at);
        m_node = item;
        return;
    }
    engine::Sprite* calabash = engine::Sprite::create(kCalabash);
    const engine::Size size = calabash->getContentSize();
    // These factors follow the picture's size. For one of 200 by 250 the item goes to (240, 100)
    // and the title to (264, 225) inside it, and the calabash itself to x 168.
    item->setPosition(size.width * 1.2f, size.height / 2.5f);
    calabash->addChild(item);
    engine::Sprite* title = engine::Sprite::create(kCalabashTitle);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(item->getPositionX() * 1.1f, size.height * 0.9f);
    calabash->addChild(title);
    calabash->setPosition(item->getPositionX() * 0.7f, at.y);
    // The item is now a child of the calabash, so scaling, bobbing and getNode all concern the
    // whole group. The raised flag plays no part in this arrangement.
    m_node = calabash;
}

void ReceiveMovie::makeLabels(const std::string& text) {
    engine::Node* layout = stub();
    auto* textTemplate = layout ? layout->getChildByTag<engine::Label>(kTextTag) : nullptr;
    auto* hintTemplate = layout ? layout->getChildByTag<engine::Label>(kHintTag) : nullptr;
    // Without text m_label stays null, and finish leaves it out.
    if (!text.empty()) m_label = PNCCBUtil::copyLabel(textTemplate, text);
    m_alertLabel = PNCCBUtil::copyLabel(hintTemplate, kContinueText);
    m_returnLabel = PNCCBUtil::copyLabel(hintTemplate, kReturnText);
    // Both hints start hidden; a caller can pick one through getAlertLabel or getreturnLabel.
    m_alertLabel->setVisible(false);
    m_returnLabel->setVisible(false);
}

ReceiveMovie::Selector ReceiveMovie::orDefault(Selector action) {
    return action.valid() ? std::move(action) : Selector(this, &ReceiveMovie::btnSelector);
}

void ReceiveMovie::makeButtons(const std::string& caption1, Selector action1, const std::string& caption2,
                               Selector action2) {
    m_btn = CCBUnitButton::loadFromCCB(caption1, orDefault(std::move(action1)), kButtonPriority);
    if (!caption2.empty()) {
        m_btn2 = CCBUnitButton::loadFromCCB(caption2, orDefault(std::move(action2)), kButtonPriority);
        if (m_btn) m_btn->setPosition(stubPosition(kFirstBtnTag));
        if (m_btn2) m_btn2->setPosition(stubPosition(kSecondBtnTag));
        return;
    }
    // A lone button takes its x from the item's layout place and only its y from its own tag.
    if (m_btn) m_btn->setPosition(getNodePosition().x, stubPosition(kSingleBtnTag).y);
}

SceneCover* ReceiveMovie::getSceneCover() const { return dynamic_cast<SceneCover*>(m_cover.get()); }
CCBUnitButton* ReceiveMovie::getBtn() const { return m_btn.get(); }
CCBUnitButton* ReceiveMovie::getBtn2() const { return m_btn2.get(); }

void ReceiveMovie::onEnter() {
    Node::onEnter();
    // The flag pairs each successful load with one removal in onExit, so a movie that leaves and
    // comes back loads the sheet again.
    if (!m_holdsSheet) m_holdsSheet = engine::SpriteFrameCache::get().addSpriteFramesWithFile(kStarSheet);
}

void ReceiveMovie::onExit() {
    if (m_holdsSheet) engine::SpriteFrameCache::get().removeSpriteFramesFromFile(kStarSheet);
    m_holdsSheet = false;
    Node::onExit();
}

// --- the show -------------------------------------------------------------------------------------

void ReceiveMovie::start(float) {
    // Each delay equals the length of the action its step starts, so one ends as the next begins:
    // flash at 0, grow at 0.2, dropFlash at 0.4, reveal at 0.405 and finish at 0.905 seconds.
    // Change a step's duration and its delay together.
    runAction(engine::Sequence::create(
        engine::CallFunc::create({this, &ReceiveMovie::flash}), engine::DelayTime::create(kStep),
        engine::CallFunc::create({this, &ReceiveMovie::grow}), engine::DelayTime::create(kStep),
        engine::CallFunc::create({this, &ReceiveMovie::dropFlash}), engine::DelayTime::create(kFlashFade),
        engine::CallFunc::create({this, &ReceiveMovie::reveal}), engine::DelayTime::create(kGrowSeconds),
        engine::CallFunc::create({this, &ReceiveMovie::finish})));
}

void ReceiveMovie::flash() {
    if (m_playMusic) QxAudioManager::playEffect(kMusic);
    m_light = engine::Sprite::create(kLight);
    m_light->setPosition(getNodePosition());
    m_light->setScale(0.4f);
    addChild(m_light.get());
    m_light->runAction(engine::ScaleTo::create(kStep, 0.8f));
}

void ReceiveMovie::grow() {
    m_light->runAction(engine::ScaleTo::create(kStep, 1.f));
    m_flash = engine::Sprite::create(kFlash);
    m_flash->setPosition(kCenter);
    m_flash->setScale(0.3f);
    addChild(m_flash.get());
    m_flash->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(kStep, 1.f)));
}

void ReceiveMovie::dropFlash() {
    // The sprite removes itself after the fade; m_flash still refers to it.
    m_flash->runAction(engine::Sequence::create(engine::FadeTo::create(kFlashFade, 0), engine::RemoveSelf::create()));
}

void ReceiveMovie::reveal() {
    // 153 of 255 leaves the cover 60 percent opaque.
    m_cover->runAction(engine::FadeTo::create(kStep, kDim));
    m_light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
    m_node->setScale(0.3f);
    addChild(m_node.get());
    // The item ends at scale 1, whatever scale the caller gave it.
    m_node->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(kGrowSeconds, 1.f)));
}

void ReceiveMovie::finish() {
    // The completion handler may remove the movie; this reference keeps it alive until the
    // function returns.
    engine::RefPtr<ReceiveMovie> keep(this);
    if (m_withCalabash) {
        // Equal moves up and down bring the calabash back to its starting height each 0.8 seconds,
        // so it does not drift.
        m_node->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kBobSeconds, {0, kBobHeight}),
                                     engine::MoveBy::create(kBobSeconds, {0, -kBobHeight}))));
    }
    // The staggered delays keep the three stars out of step.
    createStarLight(192, 200, 0);
    createStarLight(120, 600, 0.1f);
    createStarLight(360, 576, 0.2f);
    for (engine::Label* hint : {m_alertLabel.get(), m_returnLabel.get()}) {
        CCActionUtil::blink(hint, kBlinkSeconds);
    }
    engine::ParticleSystem* sparkles = engine::ParticleSystem::create(kSparkles);
    sparkles->setPosition(kCenter);
    addChild(sparkles);
    for (engine::Node* part :
         {static_cast<engine::Node*>(m_label.get()), static_cast<engine::Node*>(m_alertLabel.get()),
          static_cast<engine::Node*>(m_returnLabel.get()), static_cast<engine::Node*>(m_btn.get()),
          static_cast<engine::Node*>(m_btn2.get())}) {
        // Skips an absent text line or second button. Level 2 puts these parts above the stars at
        // 1, and no button can be pressed before this point.
        if (part) addChild(part, 2);
    }
    // Set before the call below, so the handler already sees isComplete as true.
    m_complete = true;
    // The local copy outlives the clearing of the member. Clearing first also means that a
    // selector set by the handler is not wiped afterwards.
    Selector done = getSelector();
    setSelector(Selector());  // the hold ends once the handler has run
    invokeSelector(done, this);
}

void ReceiveMovie::createStarLight(float x, float y, float delay) {
    engine::Sprite* star = engine::Sprite::create("p01_common/onePoint.png");
    star->setPosition(x, y);
    addChild(star, 1);
    if (!m_holdsSheet) return;  // the missing sheet was reported when the movie came on
    engine::Animation* animation = engine::Animation::create();
    for (int i = 1; i <= kStarFrames; ++i) animation->addSpriteFrameWithName(Lang::format(kStarFrame, i));
    animation->setDelayPerUnit(1.f / kStarFrames);
    engine::Animate* play = engine::Animate::create(animation);
    // Without an animation the star stays as a still picture.
    if (!play) return;
    // The endless repeat is started by a callback because a sequence cannot hold an action that
    // never ends. The captured reference keeps the animation alive through the delay.
    star->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create({star, [star, play = engine::RefPtr<engine::Animate>(play)] {
                                      star->runAction(engine::RepeatForever::create(play.get()));
                                  }})));
}

void ReceiveMovie::addToCenter(engine::Node* node) {
    if (!node) return;
    node->setPosition(kCenter);
    addChild(node, 2);
}

void ReceiveMovie::addToNodePosition(engine::Node* node) {
    if (!node || !m_node) return;
    // Takes the position at the moment of the call; with a bobbing calabash that is wherever it
    // happens to be.
    node->setPosition(m_node->getPosition());
    addChild(node, 2);
}

void ReceiveMovie::btnSelector(engine::Node*) { removeFromParent(true); }
