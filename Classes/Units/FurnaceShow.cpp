/*
 * Plays a timed ceremony on the top layer, where each node runs its own action sequence and only
 * matching delays keep them in step. play clears the previous show, measures the card, places the
 * stove, then starts card, materials and fire. The card's sequence ends in cardReturned, whose
 * flash leads to flashPassed and the page's callback. After that awaitTap can arm the cover, and a
 * tap clears the show and reports its end.
 */
#include "Units/FurnaceShow.h"

#include "engine/Actions.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "frame/CCActionUtil.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"

namespace {

// The card's road.
constexpr float kCardStartScale = 0.05f;
// Growing, shrinking, waiting and dropping take 0.2 + 0.3 + 0.2 + 0.15 = 0.85 s, which equals
// kSquashWait and kMaterialWait. Change them together, or the stove squashes before or after the
// card lands.
constexpr float kGrowTime = 0.2f;
constexpr float kShrinkTime = 0.3f;
constexpr float kShrinkScale = 0.7f;
constexpr float kBeforeDrop = 0.2f;
constexpr float kDropTime = 0.15f;
constexpr float kInFurnaceScale = 0.1f;
// The card shows again at 0.85 + 2.9 = 3.75 s, after the fire has gone at 2 + 1.4 = 3.4 s and the
// lid has jumped a second time.
constexpr float kInFurnace = 2.9f;
constexpr float kComeBackTime = 0.15f;
constexpr float kComeBackScale = 1.2f;
constexpr float kSettleTime = 0.05f;
// The furnace and its lid.
constexpr float kStoveBelow = 100.f;
constexpr float kLidSink = 10.f;
constexpr float kLidJump = 30.f;
constexpr float kLidMove = 0.05f;
constexpr float kSquashWait = 0.85f;
constexpr float kSquashTime = 0.1f;
constexpr float kSquashY = 0.9f;
constexpr float kSquashPause = 0.5f;
// The materials.
constexpr float kMaterialWait = 0.85f;
constexpr float kMaterialShown = 0.5f;
// Four whole turns, so the material ends at the angle it started from.
constexpr float kMaterialTurn = 1440.f;
constexpr float kMaterialTurnTime = 0.15f;
constexpr float kColumnGap = 10.f;
constexpr float kLeftShift = 20.f;
// The fire and the flash.
constexpr float kFireScale = 0.5f;
constexpr float kFireAfter = 2.f;
constexpr float kFireFor = 1.4f;
constexpr float kFlashHeight = 0.7f;
constexpr float kFlashStart = 0.35f;
constexpr float kFlashWait = 0.1f;
constexpr float kFlashTime = 0.35f;
constexpr float kFlashInset = 10.f;
constexpr float kAfterFlash = 0.3f;
// The tip.
constexpr float kTipSize = 20.f;
constexpr float kTipBottom = 60.f;
constexpr float kBlink = 0.5f;
constexpr const char* kFont = "Arial";
constexpr engine::Size kFallbackCard{150, 200};

engine::ActionInterval* outEase(engine::ActionInterval* action) { return engine::Ease::exponentialOut(action); }

engine::ActionInterval* lidJump(float dy) { return outEase(engine::MoveBy::create(kLidMove, {0, dy})); }

engine::ActionInterval* squash() {
    return engine::Sequence::create(outEase(engine::ScaleTo::create(kSquashTime, 1.f, kSquashY)),
                                    outEase(engine::ScaleTo::create(kSquashTime, 1.f, 1.f)));
}

}  // namespace

bool FurnaceShow::init(int coverPriority) {
    const engine::Size design{View::designWidth(), View::designHeight()};
    m_black = engine::LayerColor::create({0, 0, 0, 255}, design.width, design.height);
    m_cover = SceneCover::create(coverPriority);
    if (!m_black || !m_cover) return false;
    // Fully transparent: the cover is there for its touches, not to be seen.
    m_cover->setOpacity(0);
    return true;
}

FurnaceShow::~FurnaceShow() {
    // While shown, both are children of the top layer, so they are detached here and do not stay
    // on it after the show is gone.
    for (engine::Node* node : {static_cast<engine::Node*>(m_black.get()), static_cast<engine::Node*>(m_cover.get())}) {
        if (node && node->getParent()) node->removeFromParent();
    }
}

engine::Node* FurnaceShow::layer() { return QxTopLayer::getInstance(); }

engine::Vec2 FurnaceShow::valuePlace(int i, engine::Size row) {
    constexpr float kColumnGap = 10.f;
    const engine::Vec2 centre = View::designCenter();
    // With a centre of (320, 480) and a row of 100 by 30, row 0 stands at (210, 480) and row 3 at
    // (330, 420).
    const float x = i % 2 == 0 ? centre.x - row.width - kColumnGap : centre.x + kColumnGap;
    const float y = i >= 2 ? centre.y - 2 * row.height : centre.y;
    return {x, y};
}

engine::Size FurnaceShow::sizeOf(CCBUnitCard* card) {
    if (!card) return kFallbackCard;
    engine::Size size = card->getContentSize();
    if (size.width > 0 && size.height > 0) return size;
    if (engine::Node* back = card->getChildByTag(CCBUnitCard::kBackTag)) size = back->getContentSize();
    return size.width > 0 && size.height > 0 ? size : kFallbackCard;
}

void FurnaceShow::showLayers() {
    engine::Node* top = layer();
    for (engine::Node* node : {static_cast<engine::Node*>(m_black.get()), static_cast<engine::Node*>(m_cover.get())}) {
        if (!node->getParent()) top->addChild(node, kLayerZ);
        node->setVisible(true);
    }
    // Taps do nothing while the ceremony runs; awaitTap sets the selector at its end.
    m_cover->resetSelector();
}

void FurnaceShow::play(CCBUnitCard* card, const std::vector<CCBUnitCard*>& materials,
                       const std::vector<float>& flyTimes, engine::Callback<> cardBack, engine::Callback<> onReturn) {
    // Must come before the callbacks are stored, because clear empties them and resets m_running.
    clear();
    m_running = true;
    m_cardBack = std::move(cardBack);
    m_onReturn = std::move(onReturn);
    showLayers();
    m_cardSize = sizeOf(card);
    m_cardPlace = View::designCenter() + engine::Vec2(0, m_cardSize.height);
    // Sets m_stovePlace and m_stoveHeight, which mouth() needs, so it has to run before the card
    // and the materials.
    addStove();
    if (card) runCard(card);
    runMaterials(materials, flyTimes);
    addFire();
}

void FurnaceShow::addStove() {
    engine::Node* top = layer();
    engine::Sprite* stove = engine::Sprite::create(kStove);
    // The card's height cancels out: the stove stands 100 below the design centre whatever the
    // card's size.
    m_stovePlace = m_cardPlace - engine::Vec2(0, m_cardSize.height + kStoveBelow);
    m_stoveHeight = stove->getContentSize().height;
    stove->setPosition(m_stovePlace);
    top->addChild(stove, 0, kStoveTag);
    stove->runAction(engine::Sequence::create(engine::DelayTime::create(kSquashWait), squash(),
                                              engine::DelayTime::create(kSquashPause), squash()));

    engine::Sprite* lid = engine::Sprite::create(kLid);
    // A stove 160 high and a lid 40 high give 80 + 20 - 10 = 90 above the stove's place.
    const float lift = m_stoveHeight / 2 + lid->getContentSize().height / 2 - kLidSink;
    lid->setPosition(m_stovePlace + engine::Vec2(0, lift));
    top->addChild(lid, 1, kLidTag);
    // The jumps cancel in pairs, so the lid ends where it began. It is up from about 0.55 to 1.75
    // s, while the card and then the materials drop in, and again from 3.45 to 3.95 s, when the
    // card comes out.
    lid->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), lidJump(kLidJump), engine::DelayTime::create(1.2f), lidJump(-kLidJump),
        engine::DelayTime::create(1.6f), lidJump(kLidJump), engine::DelayTime::create(0.5f), lidJump(-kLidJump)));
}

engine::Vec2 FurnaceShow::mouth() const { return m_stovePlace + engine::Vec2(0, m_stoveHeight / 2 - kLidSink); }

void FurnaceShow::runCard(CCBUnitCard* card) {
    if (card->getParent()) card->removeFromParent();
    layer()->addChild(card, kCardZ, kCardTag);
    card->setPosition(m_cardPlace);
    card->setScale(kCardStartScale);
    card->setVisible(true);
    // The sequence lasts 3.95 s up to cardReturned. The card is hidden rather than removed inside
    // the furnace, since the same node comes back and stays on show at 0.7 of its size.
    card->runAction(engine::Sequence::create(
        outEase(engine::ScaleTo::create(kGrowTime, 1.f)), outEase(engine::ScaleTo::create(kShrinkTime, kShrinkScale)),
        engine::DelayTime::create(kBeforeDrop),
        engine::Spawn::create(engine::MoveTo::create(kDropTime, mouth()),
                              engine::ScaleTo::create(kDropTime, kInFurnaceScale)),
        engine::Hide::create(), engine::DelayTime::create(kInFurnace), engine::Show::create(),
        engine::Ease::exponentialIn(engine::Spawn::create(engine::MoveTo::create(kComeBackTime, m_cardPlace),
                                                          engine::ScaleTo::create(kComeBackTime, kComeBackScale))),
        engine::Ease::exponentialIn(engine::ScaleTo::create(kSettleTime, kShrinkScale)),
        engine::CallFuncN::create(engine::Callback<engine::Node*>(this, &FurnaceShow::cardReturned))));
}

void FurnaceShow::runMaterials(const std::vector<CCBUnitCard*>& materials, const std::vector<float>& flyTimes) {
    const float w = m_cardSize.width;
    const float h = m_cardSize.height;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        CCBUnitCard* material = materials[i];
        // A null material still uses up its index, so its place in the row stays empty.
        if (!material) continue;
        const int row = int(i) / kMaterialsPerRow;
        const int column = int(i) % kMaterialsPerRow;
        // With two times given, rows 0 and 1 take their own and row 2 onwards takes the second;
        // with none, all rows fly for kDropTime.
        const float fly = flyTimes.empty() ? kDropTime : flyTimes[std::min<std::size_t>(row, flyTimes.size() - 1)];
        const float turn = m_turnsWholeFlight ? fly : kMaterialTurnTime;
        // The first row keeps clear of the screen's top edge.
        const float top = std::min(m_cardPlace.y + h / 2, View::designHeight() - h * kMaterialScale / 2 - kColumnGap);
        // Columns are half a card plus 10 apart and rows half a card: for a card of 150 by 200 the
        // columns stand at -95, -10 and 75 from the card's x, and the rows are 100 apart. At a
        // scale of 0.4 the materials, 60 by 80, do not overlap.
        const engine::Vec2 at{m_cardPlace.x - w / 2 - kLeftShift + column * (w / 2 + kColumnGap), top - row * (h / 2)};
        if (material->getParent()) material->removeFromParent();
        // All materials share one tag and stand just behind the card.
        layer()->addChild(material, kCardZ - 1, kMaterialTag);
        material->setPosition(at);
        material->setScale(kMaterialScale);
        material->setVisible(false);
        material->runAction(engine::Sequence::create(
            engine::DelayTime::create(kMaterialWait), engine::Show::create(), engine::DelayTime::create(kMaterialShown),
            engine::Spawn::create(engine::MoveTo::create(fly, mouth()), engine::ScaleTo::create(fly, kInFurnaceScale),
                                  engine::RotateBy::create(turn, kMaterialTurn)),
            engine::Hide::create(), engine::RemoveSelf::create()));
    }
}

void FurnaceShow::addFire() {
    engine::ParticleSystem* fire = engine::ParticleSystem::create(kFire);
    if (!fire) return;
    fire->setPosition(m_stovePlace);
    fire->setScale(kFireScale);
    fire->setVisible(false);
    // In front of the stove at 0 and the lid at 1, but behind the materials and the card.
    layer()->addChild(fire, 2, kFireTag);
    fire->runAction(engine::Sequence::create(engine::DelayTime::create(kFireAfter), engine::Show::create(),
                                             engine::DelayTime::create(kFireFor), engine::RemoveSelf::create()));
}

void FurnaceShow::cardReturned(engine::Node* card) {
    // Called through a copy, because the page may call clear from it, which empties the member.
    engine::Callback<> onReturn = m_onReturn;
    onReturn();
    if (!m_running) return;  // the page ended the show from its call
    engine::Sprite* flash = engine::Sprite::create(kFlash);
    const engine::Size flashSize = flash->getContentSize();
    const float shown = m_cardSize.height * kShrinkScale;
    // For a card 200 high, shown at 140, the flash becomes 98 high. A texture without height keeps
    // its own scale, which avoids a division by zero.
    if (flashSize.height > 0) flash->setScale(shown * kFlashHeight / flashSize.height);
    flash->setPosition(card->getPosition() + engine::Vec2(m_cardSize.width * kShrinkScale * kFlashStart, 0));
    flash->setVisible(false);
    layer()->addChild(flash, kResultZ, kFlashTag);
    flash->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlashWait), engine::Show::create(),
        engine::MoveBy::create(kFlashTime, {-(m_cardSize.width * kShrinkScale / 2 - kFlashInset), 0}),
        engine::Hide::create(), engine::DelayTime::create(kAfterFlash),
        engine::CallFunc::create(engine::Callback<>(this, &FurnaceShow::flashPassed)), engine::RemoveSelf::create()));
}

void FurnaceShow::flashPassed() {
    // Copied for the same reason as in cardReturned: a clear from inside the call must not empty
    // the callback being run.
    engine::Callback<> back = m_cardBack;
    back();
}

void FurnaceShow::awaitTap(const std::string& tip, engine::Callback<> onEnd) {
    // A page that reports its result after the show was cleared gets no tip and no tap, and its
    // onEnd is dropped.
    if (!m_running) return;
    m_onEnd = std::move(onEnd);
    m_awaitingTap = true;
    engine::Label* label = engine::Label::create(tip, kFont, kTipSize);
    label->setPosition({View::designWidth() / 2, kTipBottom});
    layer()->addChild(label, kResultZ, kTipTag);
    CCActionUtil::blink(label, kBlink);
    m_cover->setSelector(this, &FurnaceShow::coverTapped);
}

void FurnaceShow::coverTapped(engine::Node*) {
    // Taken before clear empties it and called after, so that a new show started from onEnd is not
    // wiped out.
    engine::Callback<> end = m_onEnd;
    clear();
    end();
}

void FurnaceShow::clear() {
    engine::Node* top = layer();
    // The range also covers the tags kept for the page's result view, so those nodes go too. The
    // inner loop is needed because one tag can be on several nodes, as with the materials.
    for (int tag = kCardTag; tag <= kFlashTag; ++tag) {
        while (engine::Node* node = top->getChildByTag(tag)) {
            node->stopAllActions();
            node->removeFromParent();
        }
    }
    if (m_black) m_black->setVisible(false);
    if (m_cover) {
        m_cover->resetSelector();
        m_cover->setVisible(false);
        if (m_cover->getParent()) m_cover->removeFromParent();
    }
    if (m_black && m_black->getParent()) m_black->removeFromParent();
    m_cardBack = {};
    m_onReturn = {};
    m_onEnd = {};
    m_running = false;
    m_awaitingTap = false;
}
