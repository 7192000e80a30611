/*
 * Turns one step record into animation: start() keeps the step and the page, strips the buffs that
 * end beforehand, picks one presentation by action code and then schedules the hand-over. Each
 * presentation may set m_length, which scheduleNext() reads, so scheduling has to come after
 * startPlay(). Results are applied either at once or from an animation callback, and two guards
 * keep the outcome single: the record's takeResults() for the results, m_handedOver for
 * page->nextStep(). The callbacks hold a RefPtr to the step, so it stays alive as long as one of
 * them is pending.
 */
#include "Battle/BattleStep.h"

#include <fmt/format.h>

#include "Battle/BattleBuffLook.h"
#include "Battle/BattleDeathPresenter.h"
#include "Battle/BattleHeroView.h"
#include "Battle/BattlePassiveLook.h"
#include "Battle/BattlePetPresenter.h"
#include "Battle/BattleSkillPresenter.h"
#include "Battle/CCBPageBattleField.h"
#include "Conf/HeroConfig.h"
#include "Conf/JobConfig.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "frame/FileUtil.h"
#include "frame/QxAudioManager.h"

using namespace engine;

namespace {
constexpr const char* kHitSound = "sound/hit.mp3";
constexpr const char* kTreasurePicture = "p31_battle/attack1.png";
constexpr const char* kTreasureNumberPicture = "skill13_effection.png";
constexpr const char* kSkillSound = "sound/skill_{}.mp3";
}  // namespace

// The page is held weakly, so once it has died each lookup gives null and the result loops skip
// their fighters.
BattleHeroView* BattleStep::hero(int hId) const { return m_page ? m_page->heroByTag(hId) : nullptr; }

// A fighter without a configuration enters the boss lookup with job 0, so a boss replacement can
// still be found for it.
int BattleStep::skillJobOf(const BattleHeroVO& vo) {
    HeroConfig* conf = HeroConfig::getByTag(vo.confId);
    int job = conf ? conf->job : 0;
    return BattleHeroVO::bossSkillJob(vo.bossKind, vo.confId, job);
}

void BattleStep::start(BattleStepVO* step, CCBPageBattleField* page) {
    m_step = step;
    m_page = page;
    // Without a step or a page nothing is scheduled, and nextStep() is not called from here.
    if (!step || !page) return;
    // Read once per step, so the waits and animations started here share one speed even if the
    // page's ratio changes meanwhile.
    m_ratio = page->getSpeedRatio();
    removeBuffsBefore();
    startPlay();
    scheduleNext();
}

void BattleStep::removeBuffsBefore() {
    for (const auto& buff : m_step->buffsRemovedBefore) {
        if (BattleHeroView* target = hero(buff->target)) {
            BattleBuffLook::delBuff(*target, *m_step, hero(buff->source), buff->buffId, false);
        }
    }
}

// The three fixed codes are compared exactly, then everything above 30100 goes to the pets and the
// rest to playSkill(). Action 30101 with actor -12 plays pet 2, while action 30100 is still a hero
// skill.
void BattleStep::startPlay() {
    const int action = m_step->action;
    if (action == BattleStepVO::kTreasure) return playTreasure();
    if (action == BattleStepVO::kLocked) return playLocked();
    if (action == BattleStepVO::kNormalHit) return playHit();
    if (m_step->isPetAction()) {
        if (!m_step->isPetActor()) {
            // A pet skill without a pet of either side: nothing to show, the results still count.
            logMissing(fmt::format("pet {} of a pet skill step", m_step->actor));
            // m_length keeps its initial 0.1 here, so the battle moves on almost immediately.
            return applyResult();
        }
        m_length = BattlePetPresenter::lengthOf(m_step->petNumber());
        return BattlePetPresenter::play(*this);
    }
    playSkill();
}

void BattleStep::playTreasure() {
    m_length = kTreasureLength;
    for (const auto& effect : m_step->treasureEffects) {
        BattleHeroView* fighter = hero(effect->hId);
        if (!fighter) continue;
        // A positive number selects the picture made for numbers; zero or less selects the plain
        // one.
        std::string picture =
            effect->number > 0 ? FileUtil::battleSource(kTreasureNumberPicture) : std::string(kTreasurePicture);
        BattlePassiveLook::displaySkillPic(picture, *fighter, effect->number, m_ratio, effect->treasureId);
    }
    // A treasure step changes something only when it carries passive effects.
    if (!m_step->skillEffects.empty()) applyResult();
}

void BattleStep::playLocked() {
    m_length = kLockedLength;
    BattleHeroView* actor = hero(m_step->actor);
    if (!actor) return applyResult();
    // The hand-over timer does not wait for this callback. Holding the step lets the results still
    // land if the animation ends later.
    RefPtr<BattleStep> self(this);
    actor->playLocked([self] { self->applyResult(); }, m_ratio);
}

void BattleStep::playHit() {
    m_length = kHitLength;
    BattleHeroView* actor = hero(m_step->actor);
    RefPtr<BattleStep> self(this);
    // Targets that cannot be struck (the actor itself, or a missing fighter) apply the results at
    // once and the loop goes on; the first real target gets the animation and ends it. With actor
    // 3 and targets 3 and 7, the 3 applies the results, 7 is then animated, and its closing
    // applyResult() does nothing.
    for (int t : m_step->targets) {
        BattleHeroView* target = hero(t);
        if (t == m_step->actor || !actor || !target) {
            applyResult();
            QxAudioManager::playEffect(kHitSound);
            continue;
        }
        target->setHurtType(BattleHeroView::kHurtWobble);
        // Both callbacks look fighters up by id when they run instead of capturing views, because
        // a fighter or the page may be gone by then.
        actor->playHitAction(
            [self] {
                for (const auto& e : self->m_step->treasureEffects) {
                    if (BattleHeroView* f = self->hero(e->hId)) {
                        BattlePassiveLook::addTreasureEffect(*f, e->treasureId, self->m_ratio, e->number);
                    }
                }
            },
            [self] { self->applyResult(); }, m_ratio, target);
        break;  // a hit names one target other than the actor
    }
    // With no targets the loop never ran, so the results would otherwise be left unapplied.
    if (m_step->targets.empty()) applyResult();
    playCallCards();
}

void BattleStep::playSkill() {
    BattleHeroView* actor = hero(m_step->actor);
    // A missing actor or job costs only the show: the results are applied now, m_length stays at
    // 0.1 and no cards are called.
    if (!actor) {
        logMissing(fmt::format("fighter {} acting in a skill step", m_step->actor));
        applyResult();
        return;
    }
    // Stored before the job is looked up because applyResult() passes it to the passive effects;
    // for the other actions it stays 0.
    m_jobId = skillJobOf(*actor->getVO());
    JobConfig* job = JobConfig::getByTag(m_jobId);
    if (!job) {
        logMissing(fmt::format("job {} of fighter {}", m_jobId, m_step->actor));
        applyResult();
        return;
    }
    QxAudioManager::playEffect(fmt::format(kSkillSound, m_jobId).c_str());
    // A configured delay of zero or less makes scheduleNext() hand over within start().
    m_length = job->nextDelay;
    actor->playSkillAction(m_ratio);
    // On this path the method does not apply the results itself; the presenter receives the step,
    // through which applyResult() can be reached.
    BattleSkillPresenter::play(*this, *actor, *job);
    playCallCards();
}

void BattleStep::playCallCards() {
    if (!m_page) return;
    for (const auto& card : m_step->callCards) m_page->callFoe(card->hId, card->slot, m_ratio);
}

void BattleStep::scheduleNext() {
    if (m_length <= 0 || !m_page) return handOver();
    // Actors below 1, pets among them, wait the unscaled length. At ratio 0.5 a hit of 1.2 by
    // fighter 3 waits 0.6, while the length of pet actor -12 is used as it stands.
    float wait = m_step->actor < 1 ? m_length : m_length * m_ratio;
    RefPtr<BattleStep> self(this);
    auto* later =
        Sequence::create(DelayTime::create(wait), CallFunc::create(Callback<>::function([self] { self->handOver(); })));
    // The tag is how stopStep() and handOver() find this action again on the page's clock.
    later->setTag(kHandOverTag);
    m_page->replayClock()->runAction(later);
}

void BattleStep::stopStep() {
    // Setting the flag also blocks a hand-over that arrives by another way. Results are not
    // blocked: a pending animation callback can still apply them.
    m_handedOver = true;
    if (m_page && m_page->replayClock()) m_page->replayClock()->stopActionByTag(kHandOverTag);
}

void BattleStep::handOver() {
    if (m_handedOver) return;
    // Set before nextStep() runs, so a nested call returns at the guard above.
    m_handedOver = true;
    // Stopping the action can release the lambda that holds the last reference to this step, so a
    // local one is needed until the method ends.
    RefPtr<BattleStep> keep(this);
    if (m_page) m_page->replayClock()->stopActionByTag(kHandOverTag);
    if (CCBPageBattleField* page = m_page.get()) page->nextStep();
}

void BattleStep::applyResult() {
    // The flag lives in the record, not in this object: a new BattleStep over the same record
    // applies nothing until resetResults() is called.
    if (!m_step || !m_step->takeResults()) return;
    const BattleStepVO& s = *m_step;
    const float r = m_ratio;
    // Maximum HP changes go first so that the HP changes below meet the new maximum; deaths go
    // last, after values and buffs are in place.
    for (BattleDeltaVO* d : s.hpMaxDeltas) {
        if (BattleHeroView* f = hero(d->target)) f->applyHPMaxDelta(*d);
    }
    for (const auto& effect : s.skillEffects) {
        BattleHeroView* owner = hero(effect->owner);
        if (!owner) continue;
        for (std::size_t i = 0; i < effect->size(); ++i) {
            // Entry i is spread over the parallel columns t0 to t3. t0 is the id of the other
            // fighter, and t2 is passed ahead of t1.
            BattlePassiveLook::addReincarnationSkill(*owner, hero(effect->t0[i]), *effect, r, effect->t2[i],
                                                     effect->t1[i], m_jobId, effect->t3[i]);
        }
    }
    for (BattleDeltaVO* d : s.hpDeltas) {
        BattleHeroView* f = hero(d->target);
        if (!f) continue;
        f->applyHPDelta(*d, r, d->style);
        f->setHurtType(BattleHeroView::kHurtSingleWobble);
    }
    for (BattleDeltaVO* d : s.attackDeltas) {
        if (BattleHeroView* f = hero(d->target)) f->applyAttackDelta(s, r);
    }
    for (const auto& b : s.buffsAdded) {
        if (BattleHeroView* f = hero(b->target)) BattleBuffLook::addBuff(*f, s, hero(b->source), b->buffId, r);
    }
    for (const auto& b : s.buffsRemovedAfter) {
        if (BattleHeroView* f = hero(b->target)) BattleBuffLook::delBuff(*f, s, hero(b->source), b->buffId, true);
    }
    for (int id : s.dead) {
        if (BattleHeroView* f = hero(id)) BattleDeathPresenter::play(*this, *f);
    }
}
