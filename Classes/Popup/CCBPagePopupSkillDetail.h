#pragma once
/// A skill card (popup 743): the skill's head in the rim of its rank, its name and description,
/// and a row of stars laid out for its star count.

#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupSkillDetail : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 743;
    static constexpr int kFirstStar = 1;
    static constexpr int kLastStar = 9;
    static constexpr int kHeadTag = 10;
    static constexpr int kLineUnits = 15;

    CCBPagePopupSkillDetail() : PopupBase(kPageId) {}
    static CCBPagePopupSkillDetail* create() { return engine::make<CCBPagePopupSkillDetail>(); }
    /// The first skill of the veteran's leader.
    static PageBase* gallerySample();

    /// An unknown skill leaves the head, the text and the stars blank.
    void initSkillInfo(int skillId);
    /// The star children shown for a star count.
    [[nodiscard]] static std::vector<int> starsFor(int star);
    [[nodiscard]] engine::Label* getTextLabel() const { return m_textLabel.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    engine::WeakPtr<engine::Label> m_textLabel;
};

using CCBPagePopupSkillDetailLoader = PNNodeLoader<CCBPagePopupSkillDetail>;
