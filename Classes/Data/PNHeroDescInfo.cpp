/*
 * Builds a hero card from a JSON value, mostly through the getters of VOBase, with JsonView for
 * the arrays. PNAllHeroData creates its cards empty and fills them with its own parser instead, so
 * a new field may have to be read in both places.
 */
#include "Data/PNHeroDescInfo.h"

#include <algorithm>

#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

PNHeroDescInfo* PNHeroDescInfo::create(const Json::Value& json) {
    auto* hero = engine::makeWith<PNHeroDescInfo>();
    hero->initWithValue(json);
    return hero;
}

bool PNHeroDescInfo::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    // Must follow the base call, as m_value belongs to the base and is set up there.
    const JsonView v(m_value);
    hId = getInt("hId");
    confId = getInt("confId");
    position = getInt("position");
    level = getInt("level");
    exp = getInt("exp");
    maxExp = getInt("maxExp");
    addExp = getInt("addExp");
    minAttack = getInt("minAttack");
    maxAttack = getInt("maxAttack");
    attack = getInt("attack");
    defense = getInt("defense");
    minDefense = getInt("minDefense");
    maxDefense = getInt("maxDefense");
    hp = getInt("hp");
    minHp = getInt("minHp");
    maxHp = getInt("maxHp");
    weapon = getInt("weapon");
    clothes = getInt("clothes");
    belt = getInt("belt");
    treasure = getInt("treasure");
    mainSkillConfId = JsonUtil::getInt(at("mainSkill"), "confId");
    mainSkillLevel = JsonUtil::getInt(at("mainSkill"), "level");
    sellCash = getInt("sellCash");
    skill = getInt("skill");
    skill3 = getInt("skill3");
    chance.clear();
    for (const JsonView& e : v["chance"].elements()) chance.push_back(e.asInt());
    treasureGroup.clear();
    for (const JsonView& e : v["treasureGroup"].elements()) treasureGroup.push_back(e.asInt());
    // Read only when the key is present, so the member otherwise keeps its earlier value; star
    // below follows the same rule.
    if (v.has("heroSoaring")) heroSoaring = getInt("heroSoaring");
    leader = getInt("leader");
    fightPower = getInt("fightPower");
    potential = getInt("potential");
    if (v.has("star")) star = getInt("star");
    lock = getInt("lock") > 0;
    return true;
}

// True when value occurs in the chance list; an empty list gives false.
bool PNHeroDescInfo::ismargin(int value) const {
    return std::find(chance.begin(), chance.end(), value) != chance.end();
}
