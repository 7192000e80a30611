/*
 * Plays a hero's skill on the battle page and then applies the step's results. play shows the
 * actor's own effect if the job has one, then branches on the skill type. Target skills show their
 * effects and apply the results straight away, bullets do both when the first bullet ends, and an
 * area skill applies the results while its animation is still running and adds flames afterwards.
 * Durations are mostly multiplied by the step's ratio, and sprite sheets are cached before their
 * frames are asked for by name.
 */
#include "Battle/BattleSkillPresenter.h"

#include <fmt/format.h>
#include <cmath>

#include "Battle/BattleHeroView.h"
#include "Battle/BattleStep.h"
#include "Battle/CCBPageBattleField.h"
#include "Conf/JobConfig.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "frame/FileUtil.h"
#include "frame/QxAudioManager.h"

using namespace engine;

namespace {
constexpr int kEffectZ = 2;
constexpr int kBulletZ = 3;
constexpr int kAreaZ = 104;
constexpr int kNoFramesJob = 3;
constexpr int kScaledJob = 6;
constexpr int kIceJob = 4;
// These two are values of numBulletFrames, which selects the kind of bullet here; the real frame
// counts are the two constants below.
constexpr int kFlyingBullet = 1;
constexpr int kBeam = 2;
constexpr int kBeamFrames = 8;
constexpr int kFlyingFrames = 5;

// Both ends are included and numbers are padded to four digits: prefix "skill4_effect" from 1 to 3
// gives skill4_effect0001.png to skill4_effect0003.png. The animation lasts (to - from + 1) *
// delay seconds.
Animation* framesOf(const std::string& prefix, int from, int to, float delay) {
    auto* anim = Animation::create();
    for (int i = from; i <= to; ++i) anim->addSpriteFrameWithName(fmt::format("{}{:04d}.png", prefix, i));
    anim->setDelayPerUnit(delay);
    return anim;
}
}  // namespace

void BattleSkillPresenter::play(BattleStep& step, BattleHeroView& actor, const JobConfig& job) {
    if (job.hasActorEffect) effectOn(step, actor, job, true);
    switch (job.skillType) {
        case kTargets:
            return targetEffects(step, job);
        case kBullets:
            return bullets(step, actor, job);
        case kArea:
            return area(step, actor, job);
        case kNone:
            return step.applyResult();
        default:
            // A skill type this client does not know shows nothing, but the fight still happened.
            engine::logMissing(fmt::format("skill type {} of job {}", job.skillType, step.getJobId()));
            return step.applyResult();
    }
}

void BattleSkillPresenter::targetEffects(BattleStep& step, const JobConfig& job) {
    for (int t : step.getStep()->targets) {
        if (BattleHeroView* target = step.hero(t)) effectOn(step, *target, job, false);
    }
    // Runs even if no target was found, so the step still gets its results.
    step.applyResult();
}

void BattleSkillPresenter::effectOn(BattleStep& step, BattleHeroView& fighter, const JobConfig& job, bool onActor) {
    CCBPageBattleField* page = step.getPage();
    if (!page) return;
    const int jobId = step.getJobId();
    const int frames = onActor ? job.numActorEffectFrames : job.numEffectFrames;
    Vec2 offset =
        onActor ? Vec2(job.actorEffectOffsetX, job.actorEffectOffsetY) : Vec2(job.effectOffsetX, job.effectOffsetY);
    Vec2 at = fighter.getPosition() + offset;
    const std::string sheet = fmt::format("skill{}_effect.plist", jobId);
    // Zero frames means that the job's plist is a particle file; otherwise the same name is a
    // sprite sheet. This path returns early, so it shows no word picture.
    if (frames == 0) {
        auto* particles = ParticleSystem::create(FileUtil::battleSource(sheet));
        particles->setAutoRemoveOnFinish(true);
        particles->setPosition(at);
        page->addEffect(particles, kEffectZ);
        fighter.setHurtType(BattleHeroView::kHurtKnockBack);
        return;
    }
    // With a frame count other than zero, this job draws nothing and leaves the fighter's hurt
    // type as it was.
    if (jobId == kNoFramesJob) return;
    fighter.setHurtType(BattleHeroView::kHurtKnockBack);
    page->cacheFrame(FileUtil::battleSource(sheet));
    const std::string prefix = fmt::format("skill{}_effect", jobId);
    auto* sprite = Sprite::createWithSpriteFrameName(prefix + "0001.png");
    sprite->setPosition(at);
    if (jobId == kScaledJob) sprite->setScale(fighter.getIsBoss() ? 1.0f : 0.8f);
    if (jobId == kIceJob) {
        QxAudioManager::playEffect("sound/icesound.mp3");
        sprite->setScale(fighter.getIsBoss() ? 2.0f : 1.0f);
    }
    float delay = (onActor ? job.actorEffectAnimateDelay : job.effectAnimateDelay) * step.getRatio();
    sprite->runAction(Sequence::create(Animate::create(framesOf(prefix, 1, frames, delay)), RemoveSelf::create()));
    page->addEffect(sprite, kEffectZ);
    // The word swells to 1.7, settles to 1 and holds, 1.2 s in all at ratio 1. It stands 50 above
    // the fighter and ignores the job's offset.
    if (job.skillEffectType == 1) {
        float r = step.getRatio();
        auto* word = Sprite::create(FileUtil::battleSource(fmt::format("skill{}_effection.png", jobId)));
        word->setPosition(fighter.getPosition() + Vec2(0, 50));
        word->runAction(Sequence::create(ScaleTo::create(r * 0.5f, 1.7f), Ease::out(ScaleTo::create(r * 0.2f, 1.f)),
                                         DelayTime::create(r * 0.5f), RemoveSelf::create()));
        page->addEffect(word, kEffectZ);
    }
}

void BattleSkillPresenter::bullets(BattleStep& step, BattleHeroView& actor, const JobConfig& job) {
    CCBPageBattleField* page = step.getPage();
    const int jobId = step.getJobId();
    const std::string prefix = fmt::format("skill{}_bullet", jobId);
    const float r = step.getRatio();
    bool sent = false;
    // The callback outlives this call, so it holds the step by reference count. The job is held by
    // a plain pointer and must therefore outlive the bullet's flight.
    RefPtr<BattleStep> keep(&step);
    const JobConfig* jobRef = &job;
    for (int t : step.getStep()->targets) {
        BattleHeroView* target = step.hero(t);
        // An actor among its own targets gets no bullet, but targetEffects still shows the effect
        // on it.
        if (!page || !target || t == step.getStep()->actor) continue;
        if (job.numBulletFrames != kFlyingBullet && job.numBulletFrames != kBeam) continue;
        page->cacheFrame(FileUtil::battleSource(prefix + ".plist"));
        // Covers the time of flight; effectOn may replace it with the knock-back type once
        // targetEffects runs.
        target->setHurtType(BattleHeroView::kHurtWobble);
        auto* bullet = Sprite::createWithSpriteFrameName(prefix + "0001.png");
        Vec2 d = target->getPosition() - actor.getPosition();
        // atan2 gives counter-clockwise radians; the result is in degrees with the sign turned. A
        // target at (100, 100) from the actor gives -45.
        float angle = -std::atan2(d.y, d.x) * 180.f / 3.14159265f;
        bullet->setPosition(actor.getPosition());
        bullet->setRotation(angle);
        ActionInterval* flight = nullptr;
        if (job.numBulletFrames == kBeam) {
            // Anchored at the middle of its left edge, the beam starts at the actor and stretches
            // to the target. With d = (300, 400) and a picture 100 wide, the x scale is 500 / 100
            // = 5. A width of zero falls back to 1 instead of dividing.
            bullet->setAnchorPoint({0, 0.5f});
            float w = bullet->getContentSize().width;
            bullet->setScaleX(w > 0 ? std::hypot(d.x, d.y) / w : 1.f);
            flight = Animate::create(framesOf(prefix, 1, kBeamFrames, r * 0.08f));
            beamImpact(step, *target);
        } else {
            bullet->setScale(3);
            // The spawn lasts as long as its longer part: the move takes 0.2 s and the frames 5 *
            // 0.05 = 0.25 s at ratio 1, so the bullet rests briefly on the target before the
            // effects start.
            flight = Spawn::create(MoveTo::create(r * 0.2f, target->getPosition()),
                                   Animate::create(framesOf(prefix, 1, kFlyingFrames, r * 0.05f)));
        }
        // Only the first bullet carries the callback, because targetEffects handles all targets
        // and applies the results; one call per bullet would repeat both. Bullets of a job share
        // one duration, so the first speaks for the rest.
        ActionInterval* after =
            sent ? nullptr : CallFunc::create(Callback<>::function([keep, jobRef] { targetEffects(*keep, *jobRef); }));
        bullet->runAction(Sequence::create(flight, after, RemoveSelf::create()));
        page->addEffect(bullet, kBulletZ);
        sent = true;
    }
    // No page, no usable target or another bullet kind: nothing will call back, so the effects and
    // results come now.
    if (!sent) targetEffects(step, job);
}

void BattleSkillPresenter::area(BattleStep& step, BattleHeroView& actor, const JobConfig& job) {
    CCBPageBattleField* page = step.getPage();
    const auto& targets = step.getStep()->targets;
    BattleHeroView* first = targets.empty() ? nullptr : step.hero(targets.front());
    // The first target decides which team is struck. If there is none, or its hero is not found,
    // the team opposing the actor is taken.
    bool foeSide = first ? first->getIsFoe() : !actor.getIsFoe();
    for (int t : targets) {
        if (BattleHeroView* f = step.hero(t)) f->setHurtType(BattleHeroView::kHurtSingleWobble);
    }
    if (page && job.numEffectFrames > 0) {
        const std::string prefix = fmt::format("skill{}_effect", step.getJobId());
        page->cacheFrame(FileUtil::battleSource(prefix + ".plist"));
        Vec2 offset(job.effectOffsetX, job.effectOffsetY);
        auto* sprite = Sprite::createWithSpriteFrameName(prefix + "0001.png");
        // The offset is written for the foe side and negated for the other: (10, 20) becomes (-10,
        // -20).
        sprite->setPosition(page->teamCenter(foeSide) + (foeSide ? offset : -offset));
        float delay = (actor.getIsFoe() ? job.actorEffectAnimateDelay : job.effectAnimateDelay) * step.getRatio();
        RefPtr<BattleStep> keep(&step);
        const JobConfig* jobRef = &job;
        sprite->runAction(
            Sequence::create(Animate::create(framesOf(prefix, 1, job.numEffectFrames, delay)),
                             CallFunc::create(Callback<>::function([keep, jobRef] { fireFollowUp(*keep, *jobRef); })),
                             RemoveSelf::create()));
        page->addEffect(sprite, kAreaZ);
    }
    // Does not wait for the animation; only the follow-up flames do. With no page or no frames,
    // this is all that happens besides the hurt types.
    step.applyResult();
}

void BattleSkillPresenter::beamImpact(BattleStep& step, BattleHeroView& target) {
    CCBPageBattleField* page = step.getPage();
    if (!page) return;
    const int jobId = step.getJobId();
    page->cacheFrame(FileUtil::battleSource(fmt::format("skill{}_effection.plist", jobId)));
    const std::string prefix = fmt::format("skill{}_effection", jobId);
    auto* burst = Sprite::createWithSpriteFrameName(prefix + "0001.png");
    burst->setScale(target.getIsBoss() ? 0.5f : 0.3f);
    // The card has its own position within the fighter, so it is added to hit the card itself;
    // without a card the fighter's position serves.
    burst->setPosition(target.getPosition() + (target.getCard() ? target.getCard()->getPosition() : Vec2()));
    burst->setVisible(false);
    // The burst stays hidden for 0.1 s, which is not scaled by the ratio. Two rounds of 4 frames
    // then take 0.4 s at ratio 1, ending at 0.5 s, before the beam's 0.64 s are over.
    burst->runAction(Sequence::create(
        DelayTime::create(0.1f), Show::create(),
        Repeat::create(Animate::create(framesOf(prefix, 1, 4, step.getRatio() * 0.05f)), 2), RemoveSelf::create()));
    page->addEffect(burst, kBulletZ);
}

void BattleSkillPresenter::fireFollowUp(BattleStep& step, const JobConfig& job) {
    CCBPageBattleField* page = step.getPage();
    if (!page) return;
    const int jobId = step.getJobId();
    for (int t : step.getStep()->targets) {
        BattleHeroView* target = step.hero(t);
        if (!target) continue;
        if (job.effectType == 1) {
            if (!FileUtil::fileExist(FileUtil::battleSource("skill2_effect2.plist"))) continue;
            const std::string sheet = FileUtil::battleSource(fmt::format("skill{}_effect{}.plist", jobId, jobId));
            if (!FileUtil::fileExist(sheet)) continue;
            page->cacheFrame(sheet);
            const std::string prefix = fmt::format("skill{}_effect{}", jobId, jobId);
            auto* flame = Sprite::createWithSpriteFrameName(prefix + "0001.png");
            // The flame goes into the target's buff container, so it takes the card's local
            // position, whereas the particles below go on the page and use the fighter's position.
            if (Node* card = target->getCard()) flame->setPosition(card->getPosition());
            flame->runAction(Sequence::create(Animate::create(framesOf(prefix, 1, 10, step.getRatio() * 0.05f)),
                                              RemoveSelf::create()));
            if (Node* layer = target->getBuffContainer()) layer->addChild(flame, 10);
        } else {
            if (!FileUtil::fileExist("particle/skill2_effect2.plist")) continue;
            auto* fire = ParticleSystem::create("particle/skill2_effect2.plist");
            fire->setAutoRemoveOnFinish(true);
            fire->setPosition(target->getPosition());
            page->addEffect(fire, kEffectZ);
        }
    }
}
