/*
 * Keeps the small heads, the detail heads and the texts of a hero's skills in step. Places count
 * from 1 while the arrays count from 0, and the accessors convert between them. showHero clears
 * the old marks, then fills the three places from the hero's configuration and record.
 */
#include "Units/SkillHeadSet.h"

#include "Conf/HeroConfig.h"
#include "Data/PNHeroDescInfo.h"
#include "Units/SkillHeads.h"
#include "engine/MemberBinder.h"

namespace {
/// At this skill stage or below, the second skill is still locked.
constexpr int kSecondSkillLockedStage = 1;
// Entry i names place i + 1, so skillIcon_1 is place 1; the order must match in all three tables.
constexpr std::array<const char*, SkillHeadSet::kPlaces> kHeadNames{"skillIcon_1", "skillIcon_2", "skillIcon_3"};
constexpr std::array<const char*, SkillHeadSet::kPlaces> kDetailNames{"skillIcon_11", "skillIcon_22", "skillIcon_33"};
constexpr std::array<const char*, SkillHeadSet::kPlaces> kTextNames{"skillDescription_11", "skillDescription_22",
                                                                    "skillDescription_33"};
}  // namespace

void SkillHeadSet::bind(engine::MemberBinder& bind) {
    // Inside this method bind is the parameter, which hides the method's own name, so these calls
    // go to the binder.
    for (std::size_t i = 0; i < kPlaces; ++i) bind(kHeadNames[i], m_heads[i]);
    for (std::size_t i = 0; i < kPlaces; ++i) bind(kDetailNames[i], m_detailHeads[i]);
    for (std::size_t i = 0; i < kPlaces; ++i) bind(kTextNames[i], m_texts[i]);
}

CCBUnitHead* SkillHeadSet::head(int place) const {
    // A place outside the valid range gives null instead of reading past the array.
    return valid(place) ? m_heads[static_cast<std::size_t>(place - 1)].get() : nullptr;
}

CCBUnitHead* SkillHeadSet::detailHead(int place) const {
    return valid(place) ? m_detailHeads[static_cast<std::size_t>(place - 1)].get() : nullptr;
}

engine::Label* SkillHeadSet::text(int place) const {
    return valid(place) ? m_texts[static_cast<std::size_t>(place - 1)].get() : nullptr;
}

void SkillHeadSet::clearMarks() const {
    for (int place = 1; place <= kPlaces; ++place) {
        SkillHeads::clearMarks(head(place));
        SkillHeads::clearMarks(detailHead(place));
    }
}

void SkillHeadSet::showSkill(int place, int skillId) const {
    SkillHeads::show(head(place), skillId);
    SkillHeads::fill(detailHead(place), text(place), skillId);
}

void SkillHeadSet::showLocked(int place) const {
    // The text is left alone, so a locked skill keeps the description it was given before.
    SkillHeads::showLocked(head(place));
    SkillHeads::showLocked(detailHead(place));
}

void SkillHeadSet::showUnknown(int place, const std::string& note) const {
    SkillHeads::showUnknown(head(place));
    SkillHeads::showUnknown(detailHead(place));
    if (engine::Label* label = text(place)) label->setString(note);
}

void SkillHeadSet::showHero(const PNHeroDescInfo& hero, const std::string& unknownNote) const {
    // Comes first, so that marks from a hero shown earlier do not stay on the heads.
    clearMarks();
    const HeroConfig* config = HeroConfig::getByTag(hero.confId);
    // Without a configuration both skills are shown with id 0.
    showSkill(1, config ? config->skill1 : 0);
    showSkill(2, config ? config->skill2 : 0);
    // Runs after showSkill, so the lock is put on a head that is already filled.
    if (hero.skill <= kSecondSkillLockedStage) showLocked(2);
    if (thirdSkillOpen(hero)) return showSkill(3, hero.skill3);
    showUnknown(3, unknownNote);
}

bool SkillHeadSet::thirdSkillOpen(const PNHeroDescInfo& hero) {
    // Both are needed: a high enough stage with skill3 still 0 counts as unknown.
    return hero.skill >= kThirdSkillStage && hero.skill3 > 0;
}
