/*
 * Turns the buff entries of a step into sprites, actions and colours on a fighter, and takes them
 * away again. Adding and removing both resolve a job and a buff type first, then run one of two
 * matching switches, so a kind that leaves something behind when shown needs its counterpart when
 * undone. Sprites go into the fighter's buff layer, actions onto the card or the fighter itself,
 * and those that must be found again carry a tag. The count per job joins the two sides: a look is
 * shown before its count rises and undone when the count is back at 0.
 */
#include "Battle/BattleBuffLook.h"

#include <fmt/format.h>

#include "Battle/BattleHeroView.h"
#include "Battle/BattleStep.h"
#include "Battle/BattleStepVO.h"
#include "Conf/JobConfig.h"
#include "Conf/TreasureConfig.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Texture.h"
#include "engine/WaveEffect.h"
#include "frame/FileUtil.h"

using namespace engine;

namespace {
constexpr int kBuffPictureZ = 9;
constexpr int kEffectZ = 10;
// Looks by buff type.
enum : int {
    // These values are compared with the buffType of a JobConfig, so renumbering them would pick
    // other looks. 15 has no look: it falls to the default of both switches.
    kPicture = 1,
    kTint = 2,
    kFade = 3,
    kGrow = 4,
    kColour = 5,
    kSheetPop = 6,
    kLoop = 7,
    kCure = 8,
    kFadeInPicture = 9,
    kCage = 10,
    kTreasurePicture = 11,
    kActionPicture = 12,
    kBuffEffect = 13,
    kWaves = 14,
    kDisguise = 16,
};
constexpr int kTreasureAttack = 1, kTreasureGuard = 2;
// A treasure borrows one of these jobs for its pictures, tags and counts, so a guard treasure and
// a buff of job 3 share one count.
constexpr int kAttackTreasureJob = 4, kGuardTreasureJob = 3;
// The first four tag actions on the card or the fighter; the two bases tag sprites in the buff
// layer. Loop and quick tags stay apart for job ids below 100: job 3 gives 7603 and 7703.
constexpr int kTintTag = 7501, kFadeTag = 7502, kShakeTag = 7503, kWaveTag = 7504, kLoopTagBase = 7600,
              kQuickTagBase = 7700;
constexpr int kLoopFrames = 12, kShortLoopFrames = 3, kShortLoopJob = 3;
constexpr const char* kCagePicture = "p31_battle/cage.png";
constexpr const char* kCurePicture = "p31_battle/cure.png";

std::string buffPicture(int job) { return FileUtil::battleSource(fmt::format("skill{}_buff.png", job)); }
// The pattern is not known at compile time, hence fmt::runtime. It needs one placeholder for the
// job: "skill{}_buff.plist" with job 3 names skill3_buff.plist.
std::string sheetOf(const char* pattern, int job) {
    return FileUtil::battleSource(fmt::format(fmt::runtime(pattern), job));
}

// True for types 1 to 13. Waves and the disguise are left out, so they add nothing to the count,
// and a removal that finds the job's count at 0 undoes them at once.
bool counted(int buffType) {
    return buffType >= kPicture && buffType <= kDisguise && buffType != kWaves && buffType != 15 &&
           buffType != kDisguise;
}

ActionInterval* after(float seconds, std::function<void()> fn) {
    return Sequence::create(DelayTime::create(seconds), CallFunc::create(Callback<>::function(std::move(fn))));
}

// Both ends are included and numbers are padded to four digits: prefix skill3_buff from 1 to 3
// gives skill3_buff0001.png to skill3_buff0003.png. The sheet holding them must be loaded before.
Animation* frames(const std::string& prefix, int from, int to, float delay) {
    auto* anim = Animation::create();
    for (int i = from; i <= to; ++i) anim->addSpriteFrameWithName(fmt::format("{}{:04d}.png", prefix, i));
    anim->setDelayPerUnit(delay);
    return anim;
}

void loadSheet(const std::string& sheet) {
    if (!SpriteFrameCache::get().hasSheet(sheet)) SpriteFrameCache::get().addSpriteFramesWithFile(sheet);
}

// The lambda copies the parameters, so it does not depend on this function's locals when the
// action calls it later.
ActionInterval* waves(float ratio) {
    WaveEffect::Params params;
    return Wave::create(ratio * 1.f, 1, 6.f, [params] { return WaveEffect::create(params); });
}
}  // namespace

// A job of 0 means there is nothing to show or undo, and both callers stop on it. When adding, the
// step says whether the id is a treasure; when removing, the id itself decides: 2999 is looked up
// as a treasure, 3000 goes to the source's job.
BattleBuffLook::Look BattleBuffLook::lookOf(const BattleStepVO& step, BattleHeroView* source, int buffId, bool adding,
                                            const BattleHeroView& target) {
    const bool treasure = adding ? step.treasureBuffs : buffId <= kHighestTreasureId;
    if (treasure) {
        if (TreasureConfig* t = TreasureConfig::getByTag(buffId)) {
            if (t->skillType == kTreasureAttack) return {kAttackTreasureJob, kTreasurePicture};
            if (t->skillType == kTreasureGuard) return {kGuardTreasureJob, kLoop};
        }
        // A removal whose treasure config is missing or of another skill type falls back to the
        // job and buff type that addBuff set on the target. An addition in the same case goes on
        // to the source's job instead.
        if (!adding) return {target.getJobId(), target.getBuffType()};
    }
    if (!source) return {0, 0};
    const int job = BattleStep::skillJobOf(*source->getVO());
    JobConfig* conf = JobConfig::getByTag(job);
    return {job, conf ? conf->buffType : 0};
}

void BattleBuffLook::addBuffImg(BattleHeroView& fighter, int job) {
    Node* layer = fighter.getBuffContainer();
    Node* card = fighter.getCard();
    if (!layer || !card) return;
    const int tag = kJobTagBase + job;
    // Both conditions matter. A picture with a count above 0 belongs to a live buff and is kept;
    // one with a count of 0 is a leftover and is replaced below, so two pictures never share the
    // tag.
    if (layer->getChildByTag(tag) && fighter.buffCounts().count(job) > 0) return;
    layer->removeChildByTag(tag);
    auto* pic = Sprite::create(buffPicture(job));
    pic->setPosition(card->getPosition());
    pic->setScale(card->getScale() + 0.05f);
    layer->addChild(pic, kBuffPictureZ, tag);
}

void BattleBuffLook::addBuffImgWithAction(BattleHeroView& fighter, int job, float ratio) {
    Node* layer = fighter.getBuffContainer();
    Node* card = fighter.getCard();
    if (!layer || !card) return;
    auto* action = Sprite::create(FileUtil::battleSource(fmt::format("skill{}_buffacion.png", job)));
    action->setPosition(card->getPosition());
    // The picture starts at half size, grows to 1.2 in 0.2 and fades in 0.3 of the ratio, one
    // layer above the lasting picture, then removes itself. It has no tag because nothing looks it
    // up.
    action->setScale(0.5f);
    action->runAction(
        Sequence::create(ScaleTo::create(ratio * 0.2f, 1.2f), FadeOut::create(ratio * 0.3f), RemoveSelf::create()));
    layer->addChild(action, kEffectZ);
    addBuffImg(fighter, job);
}

void BattleBuffLook::changeHeroImg(BattleHeroView& fighter, int job) {
    if (Node* image = fighter.getHeroImage()) image->setVisible(false);
    addBuffImg(fighter, job);
}

void BattleBuffLook::addCage(BattleHeroView& fighter, int job, float ratio) {
    Node* layer = fighter.getBuffContainer();
    Node* card = fighter.getCard();
    if (!layer || !card) return;
    changeHeroImg(fighter, job);
    // The cage has its own tag beside the job picture's, so a repeated buff neither adds a second
    // cage nor confuses the two sprites.
    if (!layer->getChildByTag(kCageTagBase + job)) {
        auto* cage = Sprite::create(kCagePicture);
        cage->setPosition(card->getPosition());
        const Size size = fighter.cardSize();
        // Makes the cage 1.1 times as wide as the card: a card 200 wide and a cage picture 440
        // wide give a scale of 0.5. The width test avoids a division by zero.
        if (cage->getContentSize().width > 0) cage->setScale(size.width * 1.1f / cage->getContentSize().width);
        layer->addChild(cage, kBuffPictureZ + 1, kCageTagBase + job);
    }
    if (fighter.getActionByTag(kShakeTag)) return;
    const float s = ratio * 0.05f;
    // The moves add up to 0 (20 - 40 + 40 - 40 + 20), so the fighter does not drift however often
    // the shake repeats. One round takes 0.25 of the ratio plus a fixed pause of one second.
    auto* shake = RepeatForever::create(Sequence::create(MoveBy::create(s, {20, 0}), MoveBy::create(s, {-40, 0}),
                                                         MoveBy::create(s, {40, 0}), MoveBy::create(s, {-40, 0}),
                                                         MoveBy::create(s, {20, 0}), DelayTime::create(1.f)));
    shake->setTag(kShakeTag);
    fighter.runAction(shake);
}

// Loads the sheet first, because the sprite is created from its frame 0001. It does not look for
// an earlier sprite with the same tag, so callers that allow just one must check or remove it
// themselves.
void BattleBuffLook::playFrames(BattleHeroView& fighter, const std::string& sheet, const std::string& prefix, int count,
                                float delay, int times, float scale, int tag) {
    Node* layer = fighter.getBuffContainer();
    Node* card = fighter.getCard();
    if (!layer || !card) return;
    loadSheet(sheet);
    auto* sprite = Sprite::createWithSpriteFrameName(prefix + "0001.png");
    sprite->setPosition(card->getPosition());
    sprite->setScale(scale);
    ActionInterval* anim = Animate::create(frames(prefix, 1, count, delay));
    // A negative number of times loops until someone removes the sprite by its tag; otherwise the
    // sprite removes itself after the last round.
    if (times < 0) {
        sprite->runAction(RepeatForever::create(anim));
    } else {
        sprite->runAction(Sequence::create(Repeat::create(anim, times), RemoveSelf::create()));
    }
    layer->addChild(sprite, kEffectZ, tag);
}

void BattleBuffLook::addBuff(BattleHeroView& target, const BattleStepVO& step, BattleHeroView* source, int buffId,
                             float ratio) {
    const Look look = lookOf(step, source, buffId, true, target);
    if (look.job == 0) return;
    // Kept on the target so that lookOf can still name a look when a treasure being removed has no
    // usable config.
    target.setJobId(look.job);
    target.setBuffType(look.buffType);
    // Must come before the count rises. The first buff then sees 0 and replaces any leftover
    // picture, while a second sees 1 and keeps the one on show; counting first would make a
    // leftover pass for a live buff.
    show(target, look, ratio);
    if (counted(look.buffType)) target.buffCounts().add(look.job);
    if (step.treasureBuffs && look.job == kGuardTreasureJob && look.buffType == kLoop) {
        // The reference held by the callback keeps the view alive through the delay. The four
        // frames then play twice, 0.8 seconds in all, on top of the loop that show has started.
        RefPtr<BattleHeroView> keep(&target);
        target.runAction(after(0.2f, [keep] {
            playFrames(*keep, sheetOf("skill{}_effection.plist", kGuardTreasureJob), "skill3_effection", 4, 0.1f, 2,
                       keep->getIsBoss() ? 0.5f : 0.3f, kInvalidTag);
        }));
    }
}

void BattleBuffLook::show(BattleHeroView& target, const Look& look, float ratio) {
    Node* card = target.getCard();
    Node* layer = target.getBuffContainer();
    if (!card || !layer) return;
    JobConfig* conf = JobConfig::getByTag(look.job);
    // A job without a config is shown in white, which leaves the card's colours as they are.
    const Color3B colour = conf ? Color3B{conf->buffColorR, conf->buffColorG, conf->buffColorB} : Color3B::white();
    const int tag = kJobTagBase + look.job;
    switch (look.buffType) {
        case kPicture:
        case kTreasurePicture:
        case kFadeInPicture:
            addBuffImg(target, look.job);
            if (look.buffType == kFadeInPicture)
                if (Node* pic = layer->getChildByTag(tag)) {
                    // The picture is found again by tag because addBuffImg may have kept an
                    // existing one, which then fades in anew.
                    pic->setOpacity(0);
                    pic->runAction(FadeIn::create(1.f));
                }
            return;
        case kGrow:
            addBuffImg(target, look.job);
            if (conf && conf->buffHeroScale > 0) target.runAction(ScaleTo::create(ratio * 0.2f, conf->buffHeroScale));
            return;
        case kTint:
            // One endless tint is enough: a second buff of this type, even from another job, finds
            // the tag and adds no competing action.
            if (card->getActionByTag(kTintTag)) return;
            if (auto* tint = RepeatForever::create(Sequence::create(TintTo::create(ratio * 0.2f, colour),
                                                                    TintTo::create(ratio * 0.2f, Color3B::white())))) {
                tint->setTag(kTintTag);
                card->runAction(tint);
            }
            return;
        case kFade:
            if (card->getActionByTag(kFadeTag)) return;
            if (auto* fade = RepeatForever::create(
                    Sequence::create(FadeTo::create(ratio * 0.5f, 100), FadeTo::create(ratio * 0.5f, 255)))) {
                fade->setTag(kFadeTag);
                card->runAction(fade);
            }
            return;
        case kColour:
            target.setTintColor(colour);
            return;
        case kSheetPop: {
            const std::string prefix = fmt::format("skill{}_buff", look.job);
            loadSheet(sheetOf("skill{}_buff.plist", look.job));
            auto* sprite = Sprite::createWithSpriteFrameName(prefix + "0001.png");
            sprite->setPosition(card->getPosition());
            const float side = target.cardSize().width * 0.5f;
            // Swells to double size, returns, plays seven frames, then shrinks to half while
            // moving half a card width to the right, 1.3 of the ratio in all. It does not remove
            // itself: the small icon stays until undo.
            sprite->runAction(Sequence::create(
                ScaleTo::create(ratio * 0.2f, 2.f), ScaleTo::create(ratio * 0.2f, 1.f),
                Animate::create(frames(prefix, 1, 7, ratio * 0.1f)),
                Spawn::create(ScaleTo::create(ratio * 0.2f, 0.5f), MoveBy::create(ratio * 0.2f, {side, 0}))));
            // A repeated buff plays the pop again in place of the old icon, so icons of one job do
            // not pile up.
            layer->removeChildByTag(tag);
            layer->addChild(sprite, kEffectZ, tag);
            return;
        }
        case kLoop: {
            if (layer->getChildByTag(kLoopTagBase + look.job) && target.buffCounts().count(look.job) > 0) return;
            layer->removeChildByTag(kLoopTagBase + look.job);
            // Job 3 loops over 3 frames and the others over 12; asking for more frames than the
            // sheet has would name frames that do not exist.
            const int count = look.job == kShortLoopJob ? kShortLoopFrames : kLoopFrames;
            playFrames(target, sheetOf("skill{}_buff.plist", look.job), fmt::format("skill{}_buff", look.job), count,
                       ratio * 0.1f, -1, 1.f, kLoopTagBase + look.job);
            return;
        }
        case kCure: {
            auto* cure = Sprite::create(kCurePicture);
            cure->setPosition(card->getPosition() + Vec2(0, 50));
            cure->runAction(
                Sequence::create(Spawn::create(MoveBy::create(2.f * ratio, {0, 20}), FadeOut::create(2.f * ratio)),
                                 RemoveSelf::create()));
            // The sprite goes by itself after twice the ratio; the tag lets undo take it away
            // earlier.
            layer->addChild(cure, kEffectZ, tag);
            return;
        }
        case kCage:
            return addCage(target, look.job, ratio);
        case kActionPicture:
            return addBuffImgWithAction(target, look.job, ratio);
        case kBuffEffect:
            return playFrames(target, fmt::format("p31_battle/skill{}_buffeffect.plist", look.job),
                              fmt::format("skill{}_buffeffect", look.job), 10, ratio * 0.1f, 1, 1.f, kInvalidTag);
        case kWaves:
            if (target.getActionByTag(kWaveTag)) return;
            if (auto* wave = RepeatForever::create(waves(ratio))) {
                wave->setTag(kWaveTag);
                target.runAction(wave);
            }
            return;
        case kDisguise:
            return changeHeroImg(target, look.job);
        default:
            return;
    }
}

void BattleBuffLook::delBuff(BattleHeroView& target, const BattleStepVO& step, BattleHeroView* source, int buffId,
                             bool) {
    const Look look = lookOf(step, source, buffId, false, target);
    if (look.job == 0) return;
    // With two buffs of one job the first removal leaves 1 and returns here, and the second leaves
    // 0 and undoes the look. Uncounted kinds also give 0 when the job has no count, so they go
    // straight to undo.
    if (target.buffCounts().remove(look.job) > 0) return;
    undo(target, look);
}

void BattleBuffLook::undo(BattleHeroView& target, const Look& look) {
    Node* layer = target.getBuffContainer();
    Node* card = target.getCard();
    if (!layer || !card) return;
    const int tag = kJobTagBase + look.job;
    Node* pic = layer->getChildByTag(tag);
    switch (look.buffType) {
        case kPicture:
        case kSheetPop:
            if (pic) {
                // Gives up the tag before the two-second fade, so a new buff of the job in that
                // time adds a fresh picture instead of taking the fading one for its own.
                pic->setTag(kInvalidTag);
                pic->stopAllActions();
                pic->runAction(Sequence::create(FadeOut::create(2.f), RemoveSelf::create()));
            }
            return;
        case kTint:
            card->stopActionByTag(kTintTag);
            target.setTintColor(Color3B::white());
            return;
        case kFade:
            card->stopActionByTag(kFadeTag);
            // Stopping the action leaves the card at whatever opacity it had reached, between 100
            // and 255, so full opacity is set again.
            card->setOpacity(255);
            return;
        case kGrow:
            target.setScale(1);
            layer->removeChildByTag(tag);
            return;
        case kColour:
            target.setTintColor(Color3B::white());
            return;
        case kLoop:
            layer->removeChildByTag(kLoopTagBase + look.job);
            return;
        case kCage:
            target.stopActionByTag(kShakeTag);
            // The shake may stop in the middle of a swing, up to 20 to either side, so the fighter
            // is put back in its place.
            target.setPosition(target.getViewPosition());
            layer->removeChildByTag(kCageTagBase + look.job);
            // A cage also hid the hero picture through changeHeroImg, so it needs the disguise's
            // clean-up too.
            [[fallthrough]];
        case kDisguise:
            if (Node* image = target.getHeroImage()) image->setVisible(true);
            layer->removeChildByTag(tag);
            return;
        case kTreasurePicture: {
            JobConfig* conf = JobConfig::getByTag(look.job);
            const int count = conf ? conf->numEffectionFrames : 0;
            if (count > 0)
                playFrames(target, sheetOf("skill{}_effection.plist", look.job),
                           fmt::format("skill{}_effection", look.job), count, 0.1f, 1, 1.f, kInvalidTag);
            if (pic) {
                // The picture drops its tag and stays 0.1 seconds longer, so the closing animation
                // has begun before it goes.
                pic->setTag(kInvalidTag);
                pic->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
            }
            return;
        }
        case kWaves:
            target.stopActionByTag(kWaveTag);
            // Stopping the action alone could leave its last effect on the fighter, so the effect
            // is cleared as well.
            target.setSubtreeEffect(nullptr);
            return;
        case kCure:
        case kFadeInPicture:
        case kActionPicture:
            layer->removeChildByTag(tag);
            return;
        // The one-shot buff effect ends here: its sprite removes itself after ten frames, so
        // nothing is left to undo.
        default:
            return;
    }
}

// Touches no counts and sets no job on the fighter, so it can run beside lasting buffs. Its own
// tag range keeps a flash from being taken for a buff's sprite, and a repeat during the flash of
// jobs 3, 4 and 14 is ignored.
void BattleBuffLook::buffQuickDisappear(BattleHeroView& fighter, int job, float ratio) {
    Node* layer = fighter.getBuffContainer();
    if (!layer) return;
    const int tag = kQuickTagBase + job;
    switch (job) {
        case 3:
            if (layer->getChildByTag(tag)) return;
            return playFrames(fighter, sheetOf("skill{}_buff.plist", 3), "skill3_buff", 3, ratio * 0.1f, 3, 1.f, tag);
        case 4: {
            if (layer->getChildByTag(tag)) return;
            auto* pic = Sprite::create(buffPicture(4));
            if (Node* card = fighter.getCard()) pic->setPosition(card->getPosition());
            pic->runAction(Sequence::create(DelayTime::create(1.3f), RemoveSelf::create()));
            layer->addChild(pic, kBuffPictureZ, tag);
            RefPtr<BattleHeroView> keep(&fighter);
            // Starts 0.3 seconds in and plays ten frames of 0.1, so it ends together with the
            // picture, which stays 1.3 seconds.
            fighter.runAction(after(0.3f, [keep] {
                playFrames(*keep, sheetOf("skill{}_effection.plist", 4), "skill4_effection", 10, 0.1f, 1, 1.f,
                           kInvalidTag);
            }));
            return;
        }
        case 8:
            fighter.runAction(waves(ratio));
            return;
        case 14: {
            if (layer->getChildByTag(tag)) return;
            Node* card = fighter.getCard();
            auto* cage = Sprite::create(kCagePicture);
            auto* pic = Sprite::create(buffPicture(14));
            for (Sprite* s : {cage, pic}) {
                if (card) s->setPosition(card->getPosition());
                s->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
            }
            // The picture alone carries the tag; the cage leaves after the same 0.5 seconds, so
            // one tag guards both.
            layer->addChild(pic, kBuffPictureZ, tag);
            layer->addChild(cage, kBuffPictureZ + 1);
            return;
        }
        default:
            return;
    }
}
