/*
 * Shows three kinds of overlay above the pages: an ordinary popup, the colour popup with its
 * fireworks, and the pet-birth animation. They share one cover, which stays as long as at least
 * one of them has its bit set in m_coverUsers. Starting any of them first closes the ordinary
 * popup. The pet animation runs as a chain of action callbacks, and m_petShown tells late
 * callbacks that the scene has already ended.
 */
#include "frame/PopupManager.h"

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitColorPopup.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "frame/Fireworks.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PetDialogHost.h"
#include "frame/PopupBase.h"
#include "frame/QxAudioManager.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

constexpr const char* kPetSheet = "particle/petBorn.plist";
constexpr const char* kPetFramePrefix = "petBorn";
// Twelve frames of 0.2 s last 2.4 s, the delay petAnimation_2() gives the light; a change here
// needs the same change there.
constexpr int kPetFrames = 12;
constexpr float kPetFrameDelay = 0.2f;
constexpr const char* kPetBackground = "p10_home/petBornBg.jpg";
constexpr const char* kPetEgg = "p10_home/img_pet_ege.png";
constexpr const char* kPetLight = "p31_battle/fight_light.png";
constexpr const char* kOnePoint = "p01_common/onePoint.png";
constexpr const char* kEggSound = "sound/pet_ege.mp3";
constexpr const char* kBornSound = "sound/pet_1_1_1.mp3";
constexpr const char* kFeedButtonLayout = "ccb/unit_button_page";
constexpr const char* kPetBundle = "120";
constexpr int kPopupPriority = -400;

/// The colour popup's fireworks: a burst as soon as it has come in, then at this rhythm.
constexpr Fireworks::Rhythm kFireworks{.sparksPerBurst = 6, .burstEvery = 1.5f, .soundEvery = 2.0f};
constexpr int kEntrances = 5;
constexpr float kEntranceTime = 0.5f;
constexpr float kShrinkTime = 0.3f;
constexpr float kEntrancePeriod = 0.8f;
constexpr float kSmallStart = 0.2f;
constexpr float kLargeStart = 1.5f;

// The four moves add up to zero, so the node ends where it began. One round takes 0.04 s and ten
// take 0.4 s.
engine::ActionInterval* shake() {
    auto* once =
        engine::Sequence::create(engine::MoveBy::create(0.01f, {-4, 0}), engine::MoveBy::create(0.01f, {4, 0}),
                                 engine::MoveBy::create(0.01f, {4, 0}), engine::MoveBy::create(0.01f, {-4, 0}));
    return engine::Repeat::create(once, 10);
}

// Needs the sheet loaded by startPetAnimation(). Names run from petBorn0001.png to
// petBorn0012.png; a missing frame is logged and left out, which shortens the animation by 0.2 s.
engine::Animation* petBornAnimation() {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= kPetFrames; ++i) {
        const std::string name = fmt::format("{}{:04d}.png", kPetFramePrefix, i);
        if (auto* frame = engine::SpriteFrameCache::get().getSpriteFrame(name)) {
            frames.push_back(frame);
        } else {
            engine::logMissing(fmt::format("[PopupManager] no frame {}", name));
        }
    }
    return engine::Animation::create(frames, kPetFrameDelay);
}

// The weak pointer may already be empty, as the egg's is once it has removed itself.
void removeNode(engine::WeakPtr<engine::Node>& node) {
    if (auto* n = node.get()) n->removeFromParent(true);
    node = nullptr;
}

}  // namespace

// The holder is allocated and never deleted, so the manager is not destroyed among the other
// statics at exit.
PopupManager* PopupManager::getInstance() {
    static auto& instance = *new engine::RefPtr<PopupManager>(engine::make<PopupManager>());
    return instance.get();
}

// Null also when the node shown is not a PopupBase, since open() accepts any node.
PopupBase* PopupManager::getCurrentPopupBase() const { return dynamic_cast<PopupBase*>(m_currentPopup.get()); }

// The cover object is kept after it is hidden, so only its parent tells whether it shows.
bool PopupManager::isCoverShown() const { return m_cover && m_cover->getParent() == this; }

void PopupManager::showCover(CoverUser user) {
    if (!m_cover) m_cover = SceneCover::create(SceneCover::kPopupPriority);
    m_coverUsers |= user;
    if (m_cover->getParent() != this) addChild(m_cover);
}

// Clears one user's bit and takes the cover away only when none is left: if the pet scene still
// holds it, closing a popup leaves it up. It is detached without cleanup because showCover() adds
// the same object again.
void PopupManager::hideCover(CoverUser user) {
    m_coverUsers &= ~unsigned(user);
    if (m_coverUsers == 0 && m_cover && m_cover->getParent() == this) m_cover->removeFromParent(false);
}

engine::Node* PopupManager::open(engine::Node* node) {
    // Tested before close(), so a page that fails to load leaves the current popup open.
    if (!node) return nullptr;
    // Keeps the node alive through close(), which could drop the last reference if this very node
    // is the one open.
    engine::RefPtr<engine::Node> keep = node;
    close();
    showCover(kPopupUser);
    m_currentPopup = node;
    node->setPosition(View::designCenter());
    addChild(node);
    // The elastic opening grows from nothing to full size, so the scale must be zero before the
    // action runs.
    node->setScale(0);
    node->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(kOpenDuration, 1.0f), kOpenPeriod));
    if (auto* page = dynamic_cast<PageBase*>(node)) page->activate();
    if (auto* popup = dynamic_cast<PopupBase*>(node)) popup->onPopupOpen();
    m_hasPopup = true;
    return node;
}

engine::Node* PopupManager::open(int id) { return open(PNCCBLoader::loadPage(id)); }

void PopupManager::close() {
    // m_closing stops a second close() from inside the onPopupClosed() hook, which would otherwise
    // run the hook again.
    if (!m_hasPopup || m_closing) return;
    // This reference lets the hook run on the popup after it has left the tree.
    engine::RefPtr<engine::Node> popup = m_currentPopup;
    popup->removeFromParent(true);
    // The hook still sees its popup as the one shown; a popup it opens replaces this one.
    m_closing = true;
    if (auto* base = dynamic_cast<PopupBase*>(popup.get())) base->onPopupClosed();
    m_closing = false;
    // If the hook opened popup B while A was closing, m_currentPopup is now B. Returning here
    // keeps B, its flag and the cover; going on would forget B while it is still on screen.
    if (m_currentPopup.get() != popup.get()) return;
    m_currentPopup = nullptr;
    m_hasPopup = false;
    hideCover(kPopupUser);
}

void PopupManager::closeAll() {
    close();
    closeColorPopup();
    endPetAnimation();
}

// --- the colour popup -------------------------------------------------------------------------------

CCBUnitColorPopup* PopupManager::openColorPopup(bool side, const std::string& btnText, const std::string& npcFile,
                                                float npcStretch, const std::string& titleFile, const std::string& text,
                                                const std::string& imgFile) {
    // Both old popups go before the new one loads, so a failed load returns null with neither of
    // them shown.
    close();
    closeColorPopup();
    CCBUnitColorPopup* popup = CCBUnitColorPopup::loadFromCCB();
    if (!popup) return nullptr;  // the loader has said what was missing
    showCover(kColorUser);
    m_colorPopup = popup;
    popup->addElement(side, btnText, npcFile, npcStretch, titleFile, text, imgFile);
    // The centre is the default place; the sliding entrances move the popup away from it in
    // bringInColorPopup().
    popup->setPosition(View::designCenter());
    bringInColorPopup(popup);
    addChild(popup);
    return popup;
}

// Picks one of five entrances at random: growing, sliding in from y = h, shrinking, or sliding in
// from either side. Each sets only the start value that its action brings back, so scale ends at 1
// or position at the centre.
void PopupManager::bringInColorPopup(CCBUnitColorPopup* popup) {
    const engine::Vec2 centre = View::designCenter();
    const float w = View::designWidth();
    const float h = View::designHeight();
    const float width = popup->getContentSize().width;
    engine::ActionInterval* entrance = nullptr;
    switch (engine::Random::between(0, kEntrances - 1)) {
        case 0:
            popup->setScale(kSmallStart);
            entrance = engine::Ease::elasticOut(engine::ScaleTo::create(kEntranceTime, 1.0f), kEntrancePeriod);
            break;
        case 1:
            popup->setPosition(w * 0.5f, h);
            entrance = engine::Ease::elasticOut(engine::MoveTo::create(kEntranceTime, centre), kEntrancePeriod);
            break;
        case 2:
            popup->setScale(kLargeStart);
            entrance = engine::Ease::elasticOut(engine::ScaleTo::create(kShrinkTime, 1.0f), kEntrancePeriod);
            break;
        case 3:
            // Starts a full popup width beyond the edge: a design width of 640 and a popup of 500
            // give x = 1140.
            popup->setPosition(w + width, h * 0.5f);
            entrance = engine::Ease::elasticOut(engine::MoveTo::create(kEntranceTime, centre));
            break;
        default:
            popup->setPosition(-width, h * 0.5f);
            entrance = engine::Ease::elasticOut(engine::MoveTo::create(kEntranceTime, centre));
            break;
    }
    // The fireworks wait for the entrance to finish, 0.5 s, or 0.3 s for the shrinking one.
    popup->runAction(engine::Sequence::create(
        entrance, engine::CallFunc::create(engine::Callback<>(this, &PopupManager::starAction))));
}

void PopupManager::closeColorPopup() {
    // The fireworks are a child of the manager, not of the popup, so they have to be removed
    // separately.
    if (Fireworks* fireworks = m_fireworks.get()) fireworks->removeFromParent(true);
    m_fireworks = nullptr;
    if (!m_colorPopup) return;
    // Moving the pointer out empties the field first, so a nested call finds no popup and returns.
    engine::RefPtr<CCBUnitColorPopup> popup = std::move(m_colorPopup);
    popup->removeFromParent(true);
    hideCover(kColorUser);
}

// Closes the colour popup only; an ordinary popup or the pet scene is not touched.
void PopupManager::coverSelector(engine::Node*) { closeColorPopup(); }

void PopupManager::starAction() {
    if (!m_colorPopup) return;
    // An existing Fireworks node is used again, so one popup does not gather several.
    if (!m_fireworks) {
        Fireworks* fireworks = Fireworks::create(kFireworks);
        addChild(fireworks);
        m_fireworks = fireworks;
    }
    m_fireworks->createStar();
    m_fireworks->start();
}

// --- the pet-birth animation ------------------------------------------------------------------------

void PopupManager::startPetAnimation() {
    close();
    // Ends an earlier run first, so its nodes, sheet and cover bit are released before the fields
    // are filled again.
    endPetAnimation();
    showCover(kPetUser);
    m_petShown = true;
    const float w = View::designWidth();
    const float h = View::designHeight();
    const engine::Vec2 centre = View::designCenter();

    // Twice the design size and shifted by half of it, the layer reaches past every edge: a width
    // of 640 spans -320 to 960.
    auto* black = engine::LayerColor::create({0, 0, 0, 255}, w * 2, h * 2);
    black->setPosition(-w * 0.5f, -h * 0.5f);
    addChild(black);
    m_petBlack = black;
    // The birth frames are a sprite sheet; its frames are loaded for the burst and let go at the end.
    engine::SpriteFrameCache::get().addSpriteFramesWithFile(kPetSheet);

    auto* bg = engine::Sprite::create(kPetBackground);
    // Scales to the design height, so 960 over an image of 1200 gives 0.8; the test avoids
    // dividing by zero for an image without size.
    if (bg->getContentSize().height > 0) bg->setScale(h / bg->getContentSize().height);
    bg->setOpacity(0);
    bg->setPosition(centre);
    // The fade and the delay take 1.4 s, exactly as long as the egg's moves below, so the shaking
    // starts together with the burst.
    bg->runAction(
        engine::Sequence::create(engine::FadeTo::create(1.0f, 255), engine::DelayTime::create(0.4f), shake()));
    addChild(bg);
    m_petBackground = bg;

    auto* egg = engine::Sprite::create(kPetEgg);
    egg->setPosition(w * 0.5f, h);
    egg->setScale(0.6f);
    // Steps of 0.5, 0.3, 0.3 and 0.3 s lead to petAnimation_2() at 1.4 s. The callback comes
    // before RemoveSelf, so the burst is in place when the egg goes.
    egg->runAction(engine::Sequence::create(
        engine::Ease::sineIn(engine::MoveTo::create(0.5f, centre)),
        engine::Ease::bounceInOut(engine::MoveBy::create(0.3f, {0, 10})),
        engine::Spawn::create(engine::JumpTo::create(0.3f, centre, 60, 1), engine::ScaleTo::create(0.3f, 1.0f)),
        engine::Ease::bounceInOut(engine::MoveBy::create(0.3f, {0, 10})),
        engine::CallFunc::create(engine::Callback<>(this, &PopupManager::petAnimation_2)),
        engine::RemoveSelf::create()));
    addChild(egg);
    m_petEgg = egg;
}

void PopupManager::petAnimation_2() {
    // The scene may have ended before this callback arrives; nothing may be added then, as no
    // later step would remove it.
    if (!m_petShown) return;
    QxAudioManager::playEffect(kEggSound);
    const engine::Vec2 centre = View::designCenter();
    auto* burst = engine::Sprite::create(kOnePoint);
    burst->setPosition(centre);
    burst->runAction(engine::Sequence::create(
        engine::Animate::create(petBornAnimation()),
        engine::CallFunc::create(engine::Callback<>(this, [this] { petBornSelector(nullptr); }))));
    // The higher order keeps the burst in front of the light, which is added at 0.
    addChild(burst, 1);
    m_petBurst = burst;

    auto* light = engine::Sprite::create(kPetLight);
    light->setScale(0.1f);
    light->setOpacity(0);
    light->setPosition(centre);
    addChild(light, 0);
    // Turning runs as its own endless action beside the fade, because a sequence would never get
    // past it.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(6.0f, 360)));
    // The light stays invisible for the 2.4 s of the burst, then appears in 0.1 s and grows from
    // 0.1 to full size in 0.2 s.
    light->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.4f),
                                 engine::Spawn::create(engine::FadeTo::create(0.1f, 255),
                                                       engine::Ease::elasticOut(engine::ScaleTo::create(0.2f, 1.0f)))));
    m_petLight = light;
}

void PopupManager::petBornSelector(engine::Node*) {
    // A second call while the button exists would add another one and lose track of the first.
    if (!m_petShown || m_feedBtn.get()) return;
    QxAudioManager::playEffect(kBornSound);
    CCBUnitButton* button =
        CCBUnitButton::loadFromCCB(kFeedButtonLayout, Lang::getString(kPetBundle, "btn_feed"),
                                   CCNode_Selector::Selector(this, &PopupManager::petSceneSelector), kPopupPriority);
    if (!button) return;
    button->setPosition(View::designWidth() * 0.5f, View::designHeight() / 5);
    addChild(button);
    m_feedBtn = button;
}

void PopupManager::petSceneSelector(engine::Node*) {
    if (!m_petShown) return;
    // Cleared before View::back(), so an endPetAnimation() reached from there returns at once and
    // the sheet is released a single time.
    m_petShown = false;
    engine::SpriteFrameCache::get().removeSpriteFramesFromFile(kPetSheet);
    // Back to the stage list, which tells of the new pet over the fading scene; another page
    // simply shows again. The animation goes in either case.
    if (auto* host = dynamic_cast<PetDialogHost*>(View::back())) host->showPetDialog();
    removePetScene();
}

// Ends the scene without changing the page or showing the dialogue, unlike petSceneSelector().
// Does nothing when no scene is shown, so closeAll() can call it at any time.
void PopupManager::endPetAnimation() {
    if (!m_petShown) return;
    m_petShown = false;
    engine::SpriteFrameCache::get().removeSpriteFramesFromFile(kPetSheet);
    removePetScene();
}

void PopupManager::removePetScene() {
    removeNode(m_petBlack);
    removeNode(m_petEgg);
    removeNode(m_petBurst);
    removeNode(m_petLight);
    removeNode(m_feedBtn);
    removeNode(m_petBackground);
    // The cover bit is given up last, after the nodes are gone; the cover itself stays if another
    // popup still uses it.
    hideCover(kPetUser);
}
