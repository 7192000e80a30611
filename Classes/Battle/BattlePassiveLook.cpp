/*
 * Shows passive skills and treasure effects on the fighters as pictures, numbers, lights and
 * sounds. addReincarnationSkill picks the show by the skill's type, addTreasureEffect by the
 * treasure's, and both use playWordAction2 for a picture with a number beside it. Such words go
 * into the fighter's buff layer, while signs and lights go into the field and so need the
 * fighter's own position added. These nodes remove themselves when their actions end. Most waits
 * and moves are multiplied by ratio, so a smaller ratio plays faster.
 */
#include "Battle/BattlePassiveLook.h"

#include <fmt/format.h>

#include "Battle/BattleBuffLook.h"
#include "Battle/BattleHeroView.h"
#include "Battle/BattleSkillEffect.h"
#include "Conf/SkillConfig.h"
#include "Conf/TreasureConfig.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/LabelAtlas.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/FileUtil.h"
#include "frame/QxAudioManager.h"

using namespace engine;

namespace {
constexpr int kWordZ = 10;
constexpr int kLightZ = 4;
constexpr int kSignZ = 10;
constexpr float kLineHeight = 12.f;
constexpr const char* kImmune = "p31_battle/immune.png";
constexpr const char* kImmun = "p31_battle/immun.png";
constexpr const char* kImmueInjury = "p31_battle/immueinjury.png";
constexpr const char* kInjury = "p31_battle/injury.png";
constexpr const char* kDefence = "p31_battle/defence.png";
constexpr const char* kLife = "p31_battle/life.png";
constexpr const char* kAttack = "p31_battle/attack1.png";
constexpr const char* kSkull = "p31_battle/skull.png";
constexpr const char* kRedLight = "p31_battle/redlight.png";
constexpr const char* kGreenLight = "p31_battle/greenlight.png";
constexpr const char* kAttackWord = "skill13_effection.png";
constexpr int kHealJob = 11;

std::string attackWord() { return FileUtil::battleSource(kAttackWord); }
std::string percent(int v) { return fmt::format("{}{}<", CCLabelAtlasUtil::kPlus, v); }

/// Height of a word by the skill's "position": a share of the fighter's height above its middle.
float heightShare(int position) {
    // For a fighter 120 high, positions 1 to 5 give +40, +20, 0, -20 and -30 from the middle.
    // Other values are treated as 3, the middle, so entry 0 is not read.
    static constexpr float kShares[] = {0, 1.f / 3, 1.f / 6, 0, -1.f / 6, -1.f / 4};
    return kShares[position >= 1 && position <= 5 ? position : 3];
}

void loadSheet(const std::string& sheet) {
    if (!SpriteFrameCache::get().hasSheet(sheet)) SpriteFrameCache::get().addSpriteFramesWithFile(sheet);
}

// Frame numbers start at 1 and have four digits: "skill2_kill" with count 5 runs from
// skill2_kill0001.png to skill2_kill0005.png.
Animation* frames(const std::string& prefix, int count, float delay) {
    auto* anim = Animation::create();
    for (int i = 1; i <= count; ++i) anim->addSpriteFrameWithName(fmt::format("{}{:04d}.png", prefix, i));
    anim->setDelayPerUnit(delay);
    return anim;
}

// The fighter holds its card weakly, so the card can be gone; the fighter's own origin then serves
// as the middle.
Vec2 middleOf(const BattleHeroView& f) { return f.getCard() ? f.getCard()->getPosition() : Vec2(); }
}  // namespace

void BattlePassiveLook::playWordAction2(BattleHeroView& fighter, const std::string& picture, const std::string& number,
                                        int height, int line, float ratio) {
    Node* layer = fighter.getBuffContainer();
    if (!layer) return;
    const float y = middleOf(fighter).y + fighter.cardSize().height * heightShare(height) + kLineHeight * line;
    auto* pic = Sprite::create(picture);
    pic->setAnchorPoint({0, 0.5f});
    pic->setScale(0.7f);
    const float picWidth = pic->getContentSize().width * 0.7f;
    const float picHeight = pic->getContentSize().height;
    LabelAtlas* num = number.empty() ? nullptr
                                     : CCLabelAtlasUtil::numberAtlas(number.c_str(), CCLabelAtlasUtil::kNumberAdd,
                                                                     CCLabelAtlasUtil::kNumberGlyphs, 0);
    float numWidth = 0;
    if (num) {
        num->setAnchorPoint({0, 0.5f});
        const float h = num->getContentSize().height;
        // Brings the number to the drawn height of the picture: a picture 40 high is drawn at 28,
        // so a number 20 high gets scale 1.4. An empty height keeps the default scale and avoids a
        // division by zero.
        if (h > 0) num->setScale(picHeight * 0.7f / h);
        numWidth = num->getContentSize().width * num->getScale();
    }
    // Centres the pair, with the number overlapping the picture by 5. A drawn picture width of 70
    // and a number width of 45 make 110 together: left is -55, the number starts at 10 and ends at
    // 55.
    const float left = -(picWidth - 5.f + numWidth) / 2.f;
    pic->setPosition(left, y);
    pic->setVisible(false);
    layer->addChild(pic, kWordZ);
    // Lower words come later: position 1 waits 0.5 of ratio and position 5 waits 0.9. The number
    // uses the same wait, so both parts appear together.
    const float wait = ratio * 0.4f + static_cast<float>(height) / 10.f * ratio;
    // The picture slides 20 to the left while the number slides 20 to the right, then both return.
    // The durations in the two sequences must stay equal, or the pair drifts apart.
    pic->runAction(Sequence::create(
        DelayTime::create(wait), Show::create(),
        Spawn::create(MoveBy::create(ratio * 0.5f, {-20, 0}), ScaleTo::create(ratio * 0.5f, 0.8f)),
        Ease::out(Spawn::create(MoveBy::create(ratio * 0.2f, {20, 0}), ScaleTo::create(ratio * 0.2f, 0.7f))),
        FadeOut::create(ratio * 0.5f), RemoveSelf::create()));
    if (!num) return;
    const float base = num->getScale();
    num->setPosition(left + picWidth - 5.f, y);
    num->setVisible(false);
    layer->addChild(num, kWordZ);
    // The number grows by the same factor as the picture, 0.8 / 0.7: a base scale of 1.4 goes to
    // 1.6 and back.
    num->runAction(Sequence::create(
        DelayTime::create(wait), Show::create(),
        Spawn::create(MoveBy::create(ratio * 0.5f, {20, 0}), ScaleTo::create(ratio * 0.5f, base * 0.8f / 0.7f)),
        Ease::out(Spawn::create(MoveBy::create(ratio * 0.2f, {-20, 0}), ScaleTo::create(ratio * 0.2f, base))),
        FadeOut::create(ratio * 0.5f), RemoveSelf::create()));
}

void BattlePassiveLook::skillWordEffect(BattleHeroView& fighter, const std::string& picture, int skillId, float ratio) {
    auto* pic = Sprite::create(picture);
    pic->setScale(0.1f);
    pic->setVisible(false);
    // The sign is a child of the field, not of the fighter, so its place is the sum of the
    // fighter's position and the card's, plus a seventh of the card's height.
    pic->setPosition(fighter.getPosition() + middleOf(fighter) + Vec2(0, fighter.cardSize().height / 7.f));
    fighter.addToField(pic, kSignZ);
    // Ids below 3 show at once, the others after 0.43 of ratio. The hold further down has a fixed
    // 0.2 s that ratio does not shorten; with ratio 1 and the wait, the sign lasts 1.43 s in all.
    const float wait = skillId >= 3 ? ratio * 0.43f : 0.f;
    pic->runAction(Sequence::create(DelayTime::create(wait), Show::create(), ScaleTo::create(ratio * 0.2f, 2.f),
                                    ScaleTo::create(ratio * 0.1f, 1.f), DelayTime::create(ratio * 0.5f + 0.2f),
                                    RemoveSelf::create()));
}

void BattlePassiveLook::playLightUp(BattleHeroView& fighter, bool red, int position) {
    auto* light = Sprite::create(red ? kRedLight : kGreenLight);
    const Size card = fighter.cardSize();
    // Stretches the light to the width of the card; a picture without width keeps its scale, since
    // dividing by it would fail.
    if (light->getContentSize().width > 0) light->setScaleX(card.width / light->getContentSize().width);
    const Vec2 bottom = fighter.getPosition() + middleOf(fighter) - Vec2(0, card.height / 2.f);
    light->setPosition(bottom);
    // The light climbs from the card's lower edge to its upper one in 0.2 s per position step, so
    // position 3 takes 0.6 s. Ratio has no part in this.
    light->runAction(
        Sequence::create(MoveBy::create(static_cast<float>(position) * 0.2f, {0, card.height}), RemoveSelf::create()));
    fighter.addToField(light, kLightZ);
}

void BattlePassiveLook::addHpParticleEffect(BattleHeroView& fighter) {
    auto* particles = ParticleSystem::create(FileUtil::battleSource(fmt::format("skill{}_effect.plist", kHealJob)));
    particles->setAutoRemoveOnFinish(true);
    // The particles are a child of the fighter, so the card's position alone is enough here,
    // unlike for signs in the field.
    particles->setPosition(middleOf(fighter));
    fighter.addChild(particles, 2);
}

// t1 is the number shown, t3 the line of the word, and t2 equal to 1 lets the owner's part show in
// the types that test it. An unknown skill shows nothing.
void BattlePassiveLook::addReincarnationSkill(BattleHeroView& owner, BattleHeroView* target,
                                              const BattleSkillEffect& effect, float ratio, int t2, int t1, int jobId,
                                              int t3) {
    SkillConfig* skill = SkillConfig::getByTag(effect.skillId);
    if (!skill) return;
    // The skill's position sets the height of the word and, in the types with a light, also how
    // long the light climbs.
    const int height = skill->position;
    const int id = effect.skillId;
    // An unknown target shows nothing of what was meant for it; the owner's part still shows.
    switch (skill->type) {
        case 101:
            return playWordAction2(owner, attackWord(), percent(t1), height, t3, ratio);
        case 102:
            if (t2 != 1) return;
            skillWordEffect(owner, kImmune, id, ratio);
            return BattleBuffLook::buffQuickDisappear(owner, jobId, ratio);
        case 103:
            // The target's sign comes before the test of t2, because it shows whatever t2 is; only
            // the owner's sign and the buff's end depend on it.
            if (target) skillWordEffect(*target, kInjury, id, ratio);
            if (t2 != 1) return;
            skillWordEffect(owner, kImmune, id, ratio);
            return BattleBuffLook::buffQuickDisappear(owner, jobId, ratio);
        case 105:
            if (target) skillWordEffect(*target, kInjury, id, ratio);
            return;
        case 107:
            if (!target) return;
            skillWordEffect(*target, kAttack, id, ratio);
            playWordAction2(*target, kSkull, fmt::format(";{}<", t1), height, t3, ratio);
            QxAudioManager::playEffect("sound/skull.mp3");
            return;
        case 108:
            return playWordAction2(owner, kDefence, percent(t1), height, t3, ratio);
        case 109:
            if (!target) return;
            BattleBuffLook::playFrames(*target, "p31_battle/sweepaway.plist", "sweepaway", 4, 0.1f, 1, 1.f,
                                       kInvalidTag);
            QxAudioManager::playEffect("sound/sweep.mp3");
            return;
        case 110:
            if (!target) return;
            return BattleBuffLook::playFrames(*target, FileUtil::battleSource("skillnodefence.plist"), "skillnodefence",
                                              13, ratio * 0.06f, 1, 1.f, kInvalidTag);
        case 111:
            QxAudioManager::playEffect("sound/skill_11.mp3");
            playWordAction2(owner, kLife, CCLabelAtlasUtil::signedText(t1), height, t3, ratio);
            return addHpParticleEffect(owner);
        case 112:
            if (target) skillWordEffect(*target, kImmune, id, ratio);
            // Runs even when the target is unknown, as it concerns the owner only.
            return BattleBuffLook::buffQuickDisappear(owner, jobId, ratio);
        case 113:
            if (target) skillWordEffect(*target, kInjury, id, ratio);
            if (t2 == 1) skillWordEffect(owner, kImmun, id, ratio);
            return;
        case 114:
            if (!target) return;
            QxAudioManager::playEffect("sound/laser.mp3");
            playWordAction2(*target, kLife, percent(t1), height, t3, ratio);
            return playLightUp(*target, true, height);
        case 115:
            if (!target) return;
            QxAudioManager::playEffect("sound/skill_11.mp3");
            // The word has the fixed height 2, a sixth above the middle, while the light still
            // follows the skill's position.
            playWordAction2(*target, kLife, std::to_string(t1), 2, t3, ratio);
            return playLightUp(*target, true, height);
        case 116:
            if (!target) return;
            QxAudioManager::playEffect("sound/laser.mp3");
            playWordAction2(*target, attackWord(), percent(t1), height, t3, ratio);
            return playLightUp(*target, false, height);
        case 117:
            if (!target) return;
            // Fixed height 4 puts the word a sixth of the fighter's height below the middle.
            playWordAction2(*target, attackWord(), std::to_string(t1), 4, t3, ratio);
            return playLightUp(*target, false, height);
        case 118:
            return BattleBuffLook::buffQuickDisappear(owner, jobId, ratio);
        case 119: {
            if (!target) return;
            // The sheet must be in the cache before the sprite is made from one of its frame
            // names.
            loadSheet(FileUtil::battleSource("skill2_kill.plist"));
            auto* kill = Sprite::createWithSpriteFrameName("skill2_kill0001.png");
            kill->setVisible(false);
            kill->setPosition(target->getPosition() + middleOf(*target) - Vec2(0, target->cardSize().height / 4.f));
            // The sound sits in the sequence so that it starts with the picture and not when the
            // skill is chosen. With ratio 1 the whole takes 0.4 + 5 × 0.03 + 0.3 + 0.2 = 1.05 s.
            kill->runAction(Sequence::create(
                DelayTime::create(ratio * 0.4f), Show::create(),
                CallFunc::create(Callback<>::function([] { QxAudioManager::playEffect("sound/shoot_2.mp3"); })),
                Animate::create(frames("skill2_kill", 5, ratio * 0.03f)), DelayTime::create(ratio * 0.3f),
                FadeOut::create(ratio * 0.2f), RemoveSelf::create()));
            target->addToField(kill, kSignZ);
            return;
        }
        case 120:
            if (target) skillWordEffect(*target, kInjury, id, ratio);
            if (t2 == 1) skillWordEffect(owner, kImmueInjury, id, ratio);
            return;
        default:
            return;  // 104, 106 and others show nothing
    }
}

void BattlePassiveLook::addTreasureEffect(BattleHeroView& fighter, int treasureId, float ratio, int number) {
    TreasureConfig* t = TreasureConfig::getByTag(treasureId);
    if (!t) return;
    // Types 3 and 4 share the attack word and type 5 has the defence picture; other types show
    // nothing.
    if (t->skillType == 3 || t->skillType == 4) displaySkillPic(attackWord(), fighter, number, ratio, treasureId);
    if (t->skillType == 5) displaySkillPic("p31_battle/defence1.png", fighter, number, ratio, treasureId);
}

void BattlePassiveLook::displaySkillPic(const std::string& picture, BattleHeroView& fighter, int number, float ratio,
                                        int treasureId) {
    TreasureConfig* t = TreasureConfig::getByTag(treasureId);
    // A change of zero shows no picture at all.
    if (!t || t->skillType <= 2 || number == 0) return;
    playWordAction2(fighter, picture, t->skillType <= 5 ? std::to_string(number) : std::string(), 4, 0, ratio);
}
