/*
 * Copies a fighter's JSON object into plain fields and replaces the skill job of boss fighters.
 * The optional hpMax falls back to hp, so an entry without it describes a fighter at full health.
 */
#include "Battle/BattleHeroVO.h"

#include "Conf/HeroConfig.h"
#include "frame/JsonView.h"

namespace {
/// The job a boss of this kind fights with, whatever its hero's own job.
constexpr int kDevilBossJob = 2;
constexpr int kEliteBossJob = 98;

struct NamedBossJob {
    int confId;
    int job;
};
/// Named bosses fight with the jobs of the heroes they stand for.
constexpr NamedBossJob kNamedBossJobs[] = {{4348, 3}, {4349, 4}, {4350, 2}, {4529, 2}, {4351, 4}};
}  // namespace

BattleHeroVO* BattleHeroVO::create(const Json::Value& entry, bool isFoe) {
    auto* vo = engine::makeWith<BattleHeroVO>();
    vo->initWithValue(entry, isFoe);
    return vo;
}

bool BattleHeroVO::initWithValue(const Json::Value& entry, bool foe) {
    VOBase::initWithValue(entry);
    JsonView e(m_value);
    isFoe = foe;
    hId = e["hId"].asInt();
    confId = e["confId"].asInt();
    bossKind = e["boss"].asInt();
    isBoss = bossKind != kBossNone;
    level = e["level"].asInt();
    position = e["position"].asInt();
    hp = e["hp"].asInt();
    hpMax = e.has("hpMax") ? e["hpMax"].asInt() : hp;
    lastHp = e["lastHp"].asInt();
    reward = e["reward"].asInt();
    star = e["star"].asInt();
    // Cleared so that a second initialisation does not append to the first list.
    skills.clear();
    for (const JsonView& skill : e["skills"].elements()) skills.push_back(skill.asInt());
    return true;
}

// Only the named kind looks at conf: kind 4 with conf 4349 gives job 4, whereas a conf absent from
// the table keeps the job passed in.
int BattleHeroVO::bossSkillJob(int kind, int conf, int job) {
    if (kind == kBossDevil) return kDevilBossJob;
    if (kind == kBossElite) return kEliteBossJob;
    if (kind != kBossNamed) return job;
    for (const NamedBossJob& named : kNamedBossJobs) {
        if (named.confId == conf) return named.job;
    }
    return job;
}
