/*
 * Draws one fighter as a card with a hit point bar and plays its motions. init() builds the parts
 * from the record; afterwards the apply methods change the counts, redraw the bar and start the
 * matching numbers, flashes and hurt moves. Motions of the whole fighter run on this node, while
 * the red flash and the spin of a revival run on the card inside it, so the two can overlap. Hurt
 * moves, strikes and skill motions end at m_home, which brings the card back to its slot even
 * after an interrupted move.
 */
#include "Battle/BattleHeroView.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "Battle/BattleDeltaVO.h"
#include "Battle/BattleStepVO.h"
#include "Conf/HeroConfig.h"
#include "Conf/SkillConfig.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/FileUtil.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

using namespace engine;

namespace {
constexpr float kCardPictureWidth = 180.f;
constexpr int kMostRim = 5;
constexpr int kSecondPictureSkills = 3;
constexpr int kOwnStarAbove = 3;
constexpr float kHpBarGap = 6.f;
constexpr const char* kRimPicture = "p01_common/card_rim_{}.png";
constexpr const char* kHitSound = "sound/hit.mp3";
constexpr const char* kReliveSound = "sound/relive.mp3";
constexpr const char* kCritBg = "p31_battle/crit_bg.png";
constexpr const char* kCritEffect = "p31_battle/crit_effect.png";
constexpr const char* kCollisionSheet = "collision.plist";
constexpr const char* kCollisionFrame = "collision{:04d}.png";
constexpr int kCollisionFrames = 5;
constexpr int kHealJob = 11;
// Tags let a later hit find a motion still running: a single wobble is left to finish, while a
// hurt move or a flash is stopped and replaced.
constexpr int kSingleWobbleTag = 7301;
constexpr int kHurtMoveTag = 7302;
constexpr int kFlashTag = 7303;
// The battle's own digit strips, drawn large enough to read over a card in motion, at this
// share of the sizes the number animations name.
constexpr float kDigitArt = 1.8f;
constexpr const char* kDamageDigits = "p31_battle/font_damage.png";
constexpr const char* kHealDigits = "p31_battle/font_heal.png";
// With kDigitArt at 1.8 a number starts at scale 0.504, settles at 0.756 and shrinks to 0.18.
constexpr float kNumberStartScale = 0.28f * kDigitArt;
constexpr float kNumberScale = 0.42f * kDigitArt;
constexpr float kLargerNumberScale = 0.546f * kDigitArt;
constexpr float kHealPeakScale = 0.63f * kDigitArt;
constexpr float kNumberEndScale = 0.1f * kDigitArt;
constexpr float kDelayedDamage = 0.7f;
constexpr float kDelayedHeal = 0.3f;
// Multiplied by ratio in flashRed(), unlike the two waits above, which are plain seconds.
constexpr float kDelayedFlash = 0.6f;
constexpr float kDelayedKnockBack = 0.5f;
constexpr float kNumberFlight = 3.f;
constexpr float kNumberShrink = 1.8f;
constexpr float kAttackWordScale = 0.7f;
constexpr float kAttackNumberShare = 0.7f;
const char* const kSheets[] = {"p31_battle/sweepaway.plist", "skill3_effection.plist", "skillnodefence.plist",
                               "skill2_kill.plist"};

/// Once per process: the height offset of the card placeholder and the card's lift.
struct CardMeasures {
    bool known = false;
    float placeholderHeight = 0;
    float liftY = 0;
};
CardMeasures& measures() {
    static CardMeasures m;
    return m;
}

void readMeasures() {
    CardMeasures& m = measures();
    if (m.known) return;
    // Set before loading, so a layout that fails to load is not tried again for each fighter; the
    // offsets then stay 0.
    m.known = true;
    RefPtr<Node> stub(PNCCBLoader::load(BattleHeroView::kLayoutFile));
    if (!stub) return;
    if (Node* place = stub->getChildByTag(21)) m.placeholderHeight = place->getContentSize().height;
    if (Node* lift = stub->getChildByTag(11)) m.liftY = lift->getPositionY();
}

void addSheet(const std::string& name) {
    // rfind() from position 0 is a prefix test: names that already carry the folder are used as
    // they stand, while one such as "skill2_kill.plist" is resolved by battleSource().
    std::string file = name.rfind("p31_battle/", 0) == 0 ? name : FileUtil::battleSource(name);
    if (!SpriteFrameCache::get().hasSheet(file)) SpriteFrameCache::get().addSpriteFramesWithFile(file);
}

// The sign picks the digit strip. Zero would get the damage digits, but applyHPDelta() returns
// before asking for it.
LabelAtlas* battleNumber(int value) {
    return CCLabelAtlasUtil::numberAtlas(value, value > 0 ? kHealDigits : kDamageDigits,
                                         CCLabelAtlasUtil::kNumberGlyphs, 0);
}

/// A call that runs only while `owner` lives.
ActionInterval* call(Ref* owner, std::function<void()> fn) {
    return CallFunc::create(Callback<>(owner, [fn = std::move(fn)] { fn(); }));
}
}  // namespace

BattleHeroView::BattleHeroView(BattleHeroVO* vo, float width) : m_vo(vo), m_width(width) {}

// The order matters. buildCard() needs the measures, buildHpBar() needs the card to hang under,
// and setHP() clamps to the maximum, so setHPMax() has to come first. Without a record nothing is
// built and the result is false.
bool BattleHeroView::init() {
    if (!m_vo) return false;
    setTag(m_vo->hId);
    readMeasures();
    for (const char* sheet : kSheets) addSheet(sheet);
    buildCard();
    buildHpBar();
    setHPMax(std::max(m_vo->hpMax, 0));
    setHP(m_vo->hp);
    auto* layer = Node::create();
    m_buffLayer = layer;
    addChild(layer, kBuffLayerZ);
    setIsBoss(m_vo->isBoss);
    return true;
}

void BattleHeroView::buildCard() {
    auto* card = Node::create();
    m_card = card;
    HeroConfig* conf = HeroConfig::getByTag(m_vo->confId);
    if (!conf) engine::logMissing(fmt::format("hero configuration {} of fighter {}", m_vo->confId, m_vo->hId));
    // The record's star wins above 3 or when there is no configuration: record 5 with configured 3
    // gives 5, record 2 with configured 4 gives 4.
    int star = m_vo->star > kOwnStarAbove || !conf ? m_vo->star : conf->star;
    if (m_vo->bossKind == BattleHeroVO::kBossDevil) star = kMostRim;
    bool second = static_cast<int>(m_vo->skills.size()) >= kSecondPictureSkills;
    auto* image = Sprite::create(FileUtil::heroImg(m_vo->confId, second));
    m_image = image;
    card->addChild(image, 0, kImageTag);
    auto* rim = Sprite::create(fmt::format(kRimPicture, std::clamp(star, 0, kMostRim)));
    card->addChild(rim, 1);
    // A card 90 wide gets scale 0.5, and the height below shrinks with it.
    float scale = m_width / kCardPictureWidth;
    card->setScale(scale);
    float height = image->getContentSize().height * scale;
    // Puts the card's middle a third of its height above the fighter's own point, plus the
    // layout's lift. Code that aims at the middle of the card must therefore add m_card's
    // position.
    card->setPosition(0, scale * measures().liftY + height / 3.f);
    addChild(card);
}

void BattleHeroView::buildHpBar() {
    auto* bg = Sprite::create(kHpBg);
    m_hpBg = bg;
    // Stretches the background to the card's width; a picture without width keeps scale 1 instead
    // of dividing by zero.
    float scale = bg->getContentSize().width > 0 ? m_width / bg->getContentSize().width : 1.f;
    bg->setScale(scale);
    float cardBottom = m_card->getPositionY() - cardSize().height / 2.f;
    bg->setPosition(0, cardBottom - kHpBarGap);
    addChild(bg, 1);
    auto* bar = ProgressTimer::create(Sprite::create(kHpBar));
    m_hpBar = bar;
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    // The bar is a child of the background, so it is placed in the background's unscaled size, and
    // showHpBar() hides both by hiding the parent.
    bar->setPosition(bg->getContentSize().width / 2.f, bg->getContentSize().height / 2.f);
    bg->addChild(bar);
}

// Size after the card's own scale but without the fighter's, which changes during motions. Before
// the card exists it is a square of the given width.
Size BattleHeroView::cardSize() const {
    if (!m_image || !m_card) return {m_width, m_width};
    Size s = m_image->getContentSize();
    return {s.width * m_card->getScaleX(), s.height * m_card->getScaleY()};
}

void BattleHeroView::showHpBar(bool shown) {
    if (m_hpBg) m_hpBg->setVisible(shown);
}

void BattleHeroView::setHP(int hp) {
    // With a maximum of 100, 120 becomes 100 and -5 becomes 0. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow.
    m_hp = std::clamp(hp, 0, std::max(m_hpMax, 0));
    redrawBar();
}

// Lowering the maximum cuts the current points down to it; raising it leaves them alone, so 50 of
// 50 becomes 50 of 100 and the bar drops to half.
void BattleHeroView::setHPMax(int hpMax) {
    m_hpMax = hpMax;
    if (m_hp > m_hpMax) m_hp = std::max(m_hpMax, 0);
    redrawBar();
}

void BattleHeroView::redrawBar() {
    if (!m_hpBar) return;
    // A maximum below 1 shows a full bar and avoids the division by zero. The casts keep the
    // fraction: 30 of 40 gives 75.
    float percent = m_hpMax < 1 ? 100.f : 100.f * static_cast<float>(m_hp) / static_cast<float>(m_hpMax);
    m_hpBar->setPercentage(percent);
}

void BattleHeroView::setTintColor(Color3B c) {
    // Remembered because flashRed() fades back to this colour.
    m_tint = c;
    if (m_card) m_card->setColor(c);
}

// Nodes put on the field do not follow the fighter's own moves, turns and scaling. Callers give
// positions in the parent's coordinates.
void BattleHeroView::addToField(Node* node, int z) {
    if (Node* field = getParent()) {
        field->addChild(node, z);
    } else {
        addChild(node, z);
    }
}

// The moves are relative, so the node returns to its place only if a + c equals b + d, as in 20 +
// 25 = 35 + 10.
void BattleHeroView::shake(Node* node, float step, float a, float b, float c, float d) {
    if (!node) return;
    node->runAction(Sequence::create(MoveBy::create(step, {-a, a}), MoveBy::create(step, {b, -b}),
                                     MoveBy::create(step, {-c, c}), MoveBy::create(step, {d, -d})));
}

// --- hit points ---------------------------------------------------------------------------------

namespace {

/// A record's change added to what a fighter has, held within the range of the count: a record with
/// numbers at the ends of that range leaves the fighter at its full or empty end, not wrapped round.
int withDelta(int value, int delta) {
    // Summed in long long because int addition could overflow, which is undefined behaviour for
    // signed values.
    const long long sum = static_cast<long long>(value) + delta;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void BattleHeroView::applyHPMaxDelta(const BattleDeltaVO& delta) { setHPMax(withDelta(m_hpMax, delta.value)); }

// Updates the count first, then shows the change. The style that counts is the parameter;
// delta.style is not read here.
void BattleHeroView::applyHPDelta(const BattleDeltaVO& delta, float ratio, int style) {
    int v = delta.value;
    if (v == 0) return;
    setHP(withDelta(m_hp, v));
    if (style > 0) m_hurtType = kHurtKnockBack;
    // Numbers rise from the middle of the card, which stands above the fighter's own point.
    const Vec2 middle = m_card ? m_card->getPosition() : Vec2();
    // The height varies from 25 below the card's middle to 5 above it, so that numbers in quick
    // succession rarely cover each other exactly.
    Vec2 at = getPosition() + middle +
              Vec2(delta.critical ? 30.f : 0.f, -10.f + static_cast<float>(Random::between(-15, 15)));
    LabelAtlas* number = battleNumber(v);
    // at is in the parent's coordinates but the number is a child of the fighter, so the fighter's
    // position is taken off again.
    number->setPosition(at - getPosition());
    number->setScale(kNumberStartScale);
    number->setVisible(false);
    addChild(number, kNumberZ);
    if (delta.critical) showCritical(ratio, v, getPosition() + middle + Vec2(30.f, 0.f));
    if (v < 0) {
        showDamageNumber(number, style, ratio);
        // After a loss the two are equal only when the maximum is 0; such a fighter neither
        // flashes nor moves.
        if (m_hp != m_hpMax) {
            flashRed(ratio, style);
            if (style <= 0) moveByHurt(ratio, style);
        }
    } else {
        showHealNumber(number, style, ratio);
    }
}

// The number pops up, settles, then flies off along a curve while shrinking. Only the larger style
// overshoots the resting size, at about 0.98 against 0.756.
void BattleHeroView::showDamageNumber(Node* number, int style, float ratio) {
    float peak = style == BattleDeltaVO::kStyleLarger ? kLargerNumberScale : kNumberScale;
    float wait = style == BattleDeltaVO::kStyleDelayed ? kDelayedDamage : 0.f;
    BezierPath path{{30, 400}, {50, -250}, {number->getPositionX() + 30.f, 0}};
    // The number is hidden after 1.8 seconds of flight, although the curve runs for 3; RemoveSelf
    // waits for the longer of the two.
    number->runAction(Sequence::create(
        DelayTime::create(wait), Show::create(), ScaleTo::create(ratio * 0.5f, peak),
        ScaleTo::create(ratio * 0.2f, kNumberScale), DelayTime::create(ratio * 0.5f),
        Spawn::create(BezierBy::create(kNumberFlight, path),
                      Sequence::create(ScaleTo::create(kNumberShrink, kNumberEndScale), Hide::create())),
        RemoveSelf::create()));
}

void BattleHeroView::showHealNumber(Node* number, int style, float ratio) {
    // In the delayed style a heal appears after 0.3 seconds, ahead of damage, which waits 0.7.
    float wait = style == BattleDeltaVO::kStyleDelayed ? kDelayedHeal : 0.f;
    number->runAction(
        Sequence::create(DelayTime::create(wait), Show::create(), ScaleTo::create(ratio * 0.5f, kHealPeakScale),
                         Ease::out(ScaleTo::create(ratio * 0.2f, kNumberScale)),
                         Spawn::create(MoveBy::create(0.5f, {0, 20}), FadeOut::create(0.5f)), RemoveSelf::create()));
}

// Adds a second, larger display on the field beside the number that applyHPDelta() puts on the
// fighter, and jolts the background. It stays where the hit happened even if the fighter moves.
void BattleHeroView::showCritical(float ratio, int value, Vec2 at) {
    LabelAtlas* big = battleNumber(value);
    big->setPosition(at);
    big->setScale(kNumberScale);
    big->runAction(Sequence::create(DelayTime::create(1.2f), RemoveSelf::create()));
    addToField(big, 3);
    // Shared by both pictures: grow past full size, settle, hold, fade and remove. Only the length
    // of the fade differs.
    auto pop = [ratio](Node* n, float fade) {
        n->setScale(0.1f);
        n->runAction(Sequence::create(ScaleTo::create(ratio * 0.2f, 1.2f), ScaleTo::create(ratio * 0.1f, 1.f),
                                      DelayTime::create(ratio * 0.2f), FadeOut::create(fade), RemoveSelf::create()));
    };
    auto* bg = Sprite::create(kCritBg);
    bg->setPosition(at - Vec2(15, 0));
    addToField(bg, 3);
    pop(bg, ratio * 0.8f);
    auto* effect = Sprite::create(kCritEffect);
    effect->setPosition(at - Vec2(115, 0));
    addToField(effect, 3);
    pop(effect, 0.8f);
    shake(View::getbackgroundNode(), ratio * 0.04f, 20, 35, 25, 10);
}

void BattleHeroView::flashRed(float ratio, int style) {
    if (!m_card) return;
    float wait = style == BattleDeltaVO::kStyleDelayed ? ratio * kDelayedFlash : 0.f;
    auto* once = Sequence::create(TintTo::create(ratio * 0.1f, {255, 0, 0}), TintTo::create(ratio * 0.1f, m_tint));
    auto* flash = Sequence::create(DelayTime::create(wait), Repeat::create(once, 2));
    flash->setTag(kFlashTag);
    // The older flash must stop before the new one starts, or two tints would fight over the
    // card's colour. Each flash ends on m_tint, so one cut short while red is put right by the
    // next.
    m_card->stopActionByTag(kFlashTag);
    m_card->runAction(flash);
}

// Three swings of 20 points back and forth, then a move to m_home with the rotation set to 0; the
// whole takes 0.7 × ratio seconds.
ActionInterval* BattleHeroView::wobble(float ratio) {
    float away = -20.f * towardsEnemy();
    auto* one =
        Sequence::create(Spawn::create(MoveBy::create(ratio * 0.1f, {0, away}), RotateTo::create(ratio * 0.1f, -15)),
                         Spawn::create(MoveBy::create(ratio * 0.1f, {0, -away}), RotateTo::create(ratio * 0.1f, 20)));
    return Sequence::create(Repeat::create(one, 3),
                            Spawn::create(MoveTo::create(ratio * 0.1f, m_home), RotateTo::create(ratio * 0.1f, 0)));
}

// The swings die out around the slot: a foe's x offset runs -80, 70, -60, 40, -30, 20, 0. They
// cancel out by themselves, and the closing MoveTo corrects a start away from home.
ActionInterval* BattleHeroView::knockBack(float ratio) {
    static constexpr float kMoves[] = {80, 150, 130, 100, 70, 50, 20};
    std::vector<ActionInterval*> parts;
    float sign = getIsFoe() ? 1.f : -1.f;  // foes go up-left first, the player's fighters down-right
    for (std::size_t i = 0; i < std::size(kMoves); ++i) {
        float d = kMoves[i] * sign;
        parts.push_back(MoveBy::create(ratio * (i < 2 ? 0.04f : 0.02f), {-d, d}));
        sign = -sign;
    }
    parts.push_back(MoveTo::create(ratio * 0.05f, m_home));
    return Sequence::create(parts);
}

// Picks the motion by m_hurtType; an unknown type moves nothing.
void BattleHeroView::moveByHurt(float ratio, int style) {
    ActionInterval* move = nullptr;
    switch (m_hurtType) {
        case kHurtWobble:
            move = wobble(ratio);
            break;
        case kHurtKnockBack:
            move = Sequence::create(DelayTime::create(style == BattleDeltaVO::kStyleDelayed ? kDelayedKnockBack : 0.f),
                                    knockBack(ratio));
            break;
        case kHurtSingleWobble:
            // Further hits during a single wobble are ignored, so rapid hits do not restart it.
            if (getActionByTag(kSingleWobbleTag)) return;
            move = wobble(ratio);
            move->setTag(kSingleWobbleTag);
            runAction(move);
            return;
        default:
            return;
    }
    // Two hurt moves at once would add up their offsets. The new one may start off the slot, as it
    // ends at m_home.
    stopActionByTag(kHurtMoveTag);
    move->setTag(kHurtMoveTag);
    runAction(move);
}

void BattleHeroView::applyAttackDelta(const BattleStepVO& step, float ratio) {
    // Actions of 1 or less are not looked up as skills and show nothing.
    if (step.action <= 1) return;
    SkillConfig* skill = SkillConfig::getByTag(step.action);
    if (!skill || skill->effectValue == 0) return;
    auto* pic = Sprite::create(FileUtil::battleSource("skill13_effection.png"));
    pic->setScale(kAttackWordScale);
    pic->setPosition(getPosition());
    // The number stands beside the word, on the side towards the middle of the field, so that a
    // fighter at the edge keeps it on the screen.
    const Size shown = pic->getContentSize() * kAttackWordScale;
    // kAttackNumberShare equals kAttackWordScale, so the number is asked for at the height the
    // word is drawn: 40 high gives 28 for both. Change the two together.
    LabelAtlas* pct =
        CCLabelAtlasUtil::percentAddAtlas(skill->effectValue, pic->getContentSize().height * kAttackNumberShare);
    const bool rightHalf = getPositionX() > Director::get().getDesignSize().width * 0.5f;
    // The anchor is the edge that touches the word. For a word drawn 60 wide at x 500 in the right
    // half, the number ends at 470 and extends to the left.
    pct->setAnchorPoint({rightHalf ? 1.f : 0.f, 0.5f});
    pct->setPosition(getPosition() + Vec2(shown.width * (rightHalf ? -0.5f : 0.5f), 0));
    for (Node* n : {static_cast<Node*>(pic), static_cast<Node*>(pct)}) {
        addToField(n, 5);
        // Built anew for each node, because a running action belongs to one target.
        n->runAction(Sequence::create(
            DelayTime::create(ratio * 0.5f),
            Spawn::create(MoveBy::create(ratio * 1.5f, {0, 30}), FadeOut::create(ratio * 1.5f)), RemoveSelf::create()));
    }
}

// --- motions ------------------------------------------------------------------------------------

void BattleHeroView::playSkillAction(float ratio) {
    // The same amount on both axes makes the lean diagonal; the last step returns to m_home rather
    // than undoing the offset.
    Vec2 towards(20.f * towardsEnemy(), 20.f * towardsEnemy());
    runAction(Sequence::create(
        Spawn::create(ScaleTo::create(ratio * 0.6f, 1.2f), MoveBy::create(ratio * 0.6f, towards)),
        DelayTime::create(0.1f),
        Ease::out(Spawn::create(ScaleTo::create(ratio * 0.2f, 1.f), MoveTo::create(ratio * 0.2f, m_home)))));
}

// The attacker winds up at the midpoint, strikes and goes home. The target's position is read once
// at the start, so a target that moves meanwhile is not followed.
void BattleHeroView::playHitAction(std::function<void()> onImpact, std::function<void()> onHit, float ratio,
                                   BattleHeroView* target) {
    // With no target, or one at the same spot, there is no flight: onHit still runs, at once, so
    // the caller can go on, but onImpact and the sound are left out.
    if (!target || target->getPosition() == getPosition()) {
        if (onHit) onHit();
        return;
    }
    Vec2 to = target->getPosition();
    Vec2 mid = (getPosition() + to) * 0.5f;
    // Stops a quarter of the card's height short of the target, 30 points for a card 120 high.
    Vec2 strike = to - Vec2(0, cardSize().height * 0.25f * towardsEnemy());
    int z = getLocalZOrder();
    // Raised above its neighbours for the flight; the last callback restores the captured order.
    if (getParent()) getParent()->reorderChild(this, z + 50);
    runAction(Sequence::create(
        Ease::in(Spawn::create(MoveTo::create(ratio * 0.3f, mid), RotateTo::create(ratio * 0.3f, -15),
                               ScaleTo::create(ratio * 0.3f, 2.5f))),
        Ease::out(Spawn::create(MoveTo::create(ratio * 0.1f, strike), RotateTo::create(ratio * 0.1f, 30),
                                ScaleTo::create(ratio * 0.1f, 1.f))),
        call(this,
             [onImpact = std::move(onImpact), onHit = std::move(onHit)] {
                 // Reached 0.4 × ratio seconds in, at the end of the strike: first onImpact, then
                 // the sound, then onHit.
                 if (onImpact) onImpact();
                 QxAudioManager::playEffect(kHitSound);
                 if (onHit) onHit();
             }),
        DelayTime::create(ratio * 0.3f),
        Spawn::create(MoveTo::create(ratio * 0.2f, m_home), RotateTo::create(ratio * 0.2f, 0)), call(this, [this, z] {
            setPosition(m_home);
            if (getParent()) getParent()->reorderChild(this, z);
        })));
    // This sheet is not among those init() loads, so it is added on demand, before its frames are
    // fetched by name.
    addSheet(kCollisionSheet);
    auto* collision = Sprite::create();
    collision->setPosition(to);
    addToField(collision, 3);
    auto* anim = Animation::create();
    for (int i = 1; i <= kCollisionFrames; ++i) anim->addSpriteFrameWithName(fmt::format(kCollisionFrame, i));
    anim->setDelayPerUnit(ratio * 0.05f);
    // Starts 0.1 × ratio seconds after the strike lands and plays five frames in 0.25 × ratio.
    collision->runAction(
        Sequence::create(DelayTime::create(ratio * 0.5f), Animate::create(anim), RemoveSelf::create()));
}

void BattleHeroView::playLocked(std::function<void()> onDone, float ratio) {
    // -40 + 80 - 40 = 0, so each shake ends where it began and can be repeated without drift.
    auto* once = Sequence::create(MoveBy::create(ratio * 0.02f, {-40, 0}), MoveBy::create(ratio * 0.02f, {80, 0}),
                                  MoveBy::create(ratio * 0.02f, {-40, 0}));
    runAction(Sequence::create(Repeat::create(once, 2), call(this, [onDone = std::move(onDone)] {
                                   if (onDone) onDone();
                               })));
}

// The fighter is hidden at the end, not removed, which lets relive() bring the same view back.
// Foes jolt and shrink in half the time the player's fighters take.
void BattleHeroView::playDead(float ratio) {
    bool foe = getIsFoe();
    float jolt = ratio * (foe ? 0.15f : 0.3f);
    float halve = ratio * (foe ? 0.3f : 0.6f);
    // Two card widths beyond the top right corner, so the card leaves the screen completely.
    Vec2 corner(View::designWidth() + 2 * m_width, View::designHeight() + 2 * m_width);
    // A hurt move still running would end at m_home and pull the dying card back to its slot.
    stopActionByTag(kHurtMoveTag);
    runAction(Sequence::create(
        Spawn::create(Sequence::create(MoveBy::create(jolt / 2, {-10, 10}), MoveBy::create(jolt / 2, {10, -10})),
                      RotateBy::create(ratio * 0.6f, 720), ScaleTo::create(halve, 0.5f)),
        Spawn::create(MoveTo::create(ratio * 0.3f, corner), RotateBy::create(ratio, 360)), Hide::create()));
    m_buffCounts.clear();
}

void BattleHeroView::relive(int hp, float ratio) {
    // Ends the fall first; its remaining moves and final Hide would otherwise undo the reset
    // below.
    stopAllActions();
    setVisible(false);
    setPosition(m_home);
    setRotation(0);
    setScale(1);
    // Set directly instead of through setHP(), so the bar keeps its old length until the spin is
    // over and the callback below redraws it.
    m_hp = std::clamp(hp, 0, std::max(m_hpMax, 0));
    if (m_buffLayer) m_buffLayer->removeAllChildren();
    m_buffCounts.clear();
    if (!m_card) return;
    runAction(Sequence::create(DelayTime::create(0.01f), Show::create(),
                               call(this, [] { QxAudioManager::playEffect(kReliveSound); })));
    // Two full turns, then the bar and the healing particles, 0.01 + 0.7 × ratio seconds after the
    // start.
    m_card->runAction(Sequence::create(
        DelayTime::create(0.01f), OrbitY::create(ratio * 0.3f, 0, 360), OrbitY::create(ratio * 0.3f, 0, 360),
        DelayTime::create(ratio * 0.1f), call(this, [this] {
            redrawBar();
            auto* heal = ParticleSystem::create(FileUtil::battleSource(fmt::format("skill{}_effect.plist", kHealJob)));
            // Nothing else here removes the particles, so the system has to take itself out when
            // it finishes.
            heal->setAutoRemoveOnFinish(true);
            addChild(heal, 2);
        })));
}
