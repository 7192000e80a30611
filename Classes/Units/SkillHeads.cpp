/*
 * Draws a skill, looked up by id in SkillConfig, on a head node, and marks heads as locked or
 * unknown with sprites laid over them. Both marked looks go through `lay`, which derives a
 * sprite's tag from the head's tag, and `clearMarks` finds the sprites again by the same sum.
 * `show` brings a hidden head back but leaves marks where they are, so they have to be cleared
 * before a head is drawn anew.
 */
#include "Units/SkillHeads.h"

#include "Conf/SkillConfig.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/WkUtils.h"

bool SkillHeads::show(CCBUnitHead* head, int skillId) {
    if (!head) return false;
    // An id of 0 or less stands for no skill and blanks the head silently; a positive id that the
    // table lacks is logged as well.
    SkillConfig* skill = skillId > 0 ? SkillConfig::getByTag(skillId) : nullptr;
    if (!skill) {
        if (skillId > 0) engine::logMissing(fmt::format("[SkillHeads] unknown skill {}", skillId));
        head->reset();
        return false;
    }
    head->setVisible(true);
    head->addIcon(skill->getIcon(), skill->star);
    return true;
}

std::string SkillHeads::text(int skillId) {
    SkillConfig* skill = skillId > 0 ? SkillConfig::getByTag(skillId) : nullptr;
    if (!skill) return {};
    return Lang::insertEnter(Lang::format(kTextFormat, skill->getName(), skill->getDesc()), kLineUnits);
}

bool SkillHeads::fill(CCBUnitHead* head, engine::Label* label, int skillId) {
    if (label) label->setString(text(skillId));
    return show(head, skillId);
}

void SkillHeads::lay(CCBUnitHead* head, const char* picture, int offset) {
    if (!head || !head->getParent()) return;
    engine::Node* parent = head->getParent();
    // A head tagged 11 gets its lock at 30011. Heads under one parent need different tags, or a
    // mark of one would replace a mark of the other.
    const int tag = head->getTag() + offset;
    // Taking the old mark away first keeps repeated calls from piling up sprites.
    parent->removeChildByTag(tag);
    engine::SpriteFrame* grey = WkUtils::getgaySpriteFrame(picture);
    engine::Sprite* mark = grey ? engine::Sprite::createWithSpriteFrame(grey) : engine::Sprite::create(picture);
    if (!mark) return;
    mark->setPosition(head->getPosition());
    mark->setScale(head->getScale());
    mark->setTag(tag);
    parent->addChild(mark, head->getLocalZOrder() + 1);
}

void SkillHeads::clearMarks(CCBUnitHead* head) {
    if (!head || !head->getParent()) return;
    for (int offset : {kRimMark, kIconMark, kTopMark}) head->getParent()->removeChildByTag(head->getTag() + offset);
}

void SkillHeads::showLocked(CCBUnitHead* head) { lay(head, kLock, kTopMark); }

void SkillHeads::showUnknown(CCBUnitHead* head) {
    if (!head) return;
    head->setVisible(false);
    lay(head, kGreyRim, kRimMark);
    lay(head, kQuestion, kTopMark);
}
