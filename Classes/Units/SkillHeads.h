#pragma once
/// The small skill heads shown beside a hero: a skill's icon in the rim of its rank with its
/// "name：description" text, and the grey marks laid over a head whose skill is locked or not yet
/// known. Marks are sprites in the head's parent, tagged from the head's own tag, so a page can
/// clear them before it draws the skills again.

#include <string>

class CCBUnitHead;
namespace engine {
class Label;
}

class SkillHeads {
public:
    /// Tag offsets of the marks laid over a head, added to the head's tag.
    static constexpr int kRimMark = 10000;
    static constexpr int kIconMark = 20000;
    static constexpr int kTopMark = 30000;
    /// Display units per line of a skill's text.
    static constexpr int kLineUnits = 12;
    static constexpr const char* kGreyRim = "p01_common/head_rim_0.png";
    static constexpr const char* kQuestion = "p01_common/bg_question.png";
    static constexpr const char* kLock = "p30_pve/icon_battle_lock.png";
    static constexpr const char* kTextFormat = "%s：%s";

    /// Shows the skill on the head: its icon rimmed by its rank. An unknown skill leaves the head
    /// blank and gives false.
    static bool show(CCBUnitHead* head, int skillId);
    /// "name：description" of the skill, broken into lines; empty for an unknown skill.
    static std::string text(int skillId);
    /// Both at once: the head and its label (either may be absent).
    static bool fill(CCBUnitHead* head, engine::Label* label, int skillId);

    /// A grey copy of the picture laid over the head at its place, tagged head tag + offset.
    static void lay(CCBUnitHead* head, const char* picture, int offset);
    /// Removes the three marks of the head.
    static void clearMarks(CCBUnitHead* head);
    /// The locked look: the head stays, with a grey lock over it.
    static void showLocked(CCBUnitHead* head);
    /// The not-yet-known look: the head is hidden under a grey rim with a question mark.
    static void showUnknown(CCBUnitHead* head);
};
