#pragma once
/// The skill heads of a page or popup that shows one hero: the three small heads of the value
/// view ("skillIcon_1" to "_3") and the three heads with their texts of the skill view
/// ("skillIcon_11" to "_33", "skillDescription_11" to "_33"), bound by those layout names and
/// drawn together, place by place, so that every hero view shows a hero's skills alike.

#include <array>
#include <string>

#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/Ref.h"

class PNHeroDescInfo;
namespace engine {
class MemberBinder;
}

class SkillHeadSet {
public:
    static constexpr int kPlaces = 3;
    /// The skill stage from which the third skill can be open.
    static constexpr int kThirdSkillStage = 3;

    void bind(engine::MemberBinder& bind);

    /// The value view's head of a place (1 to 3); null for another place or when the layout has none.
    [[nodiscard]] CCBUnitHead* head(int place) const;
    /// The skill view's head of a place.
    [[nodiscard]] CCBUnitHead* detailHead(int place) const;
    /// The skill view's text of a place.
    [[nodiscard]] engine::Label* text(int place) const;

    /// Removes the marks laid over every head.
    void clearMarks() const;
    /// The skill on both heads of its place, and its text.
    void showSkill(int place, int skillId) const;
    /// Both heads of the place under the lock.
    void showLocked(int place) const;
    /// Both heads of the place under the question mark, with `note` in place of the skill's text.
    void showUnknown(int place, const std::string& note) const;

    /// A hero's skills as a hero view draws them: the first and second from its configuration, the
    /// second locked below its second skill stage, and the third once open, else unknown with
    /// `unknownNote`.
    void showHero(const PNHeroDescInfo& hero, const std::string& unknownNote) const;
    [[nodiscard]] static bool thirdSkillOpen(const PNHeroDescInfo& hero);

private:
    [[nodiscard]] static bool valid(int place) { return place >= 1 && place <= kPlaces; }

    std::array<engine::WeakPtr<CCBUnitHead>, kPlaces> m_heads, m_detailHeads;
    std::array<engine::WeakPtr<engine::Label>, kPlaces> m_texts;
};
