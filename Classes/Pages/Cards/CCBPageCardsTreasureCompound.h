#pragma once
/// Five treasure fragments make one new treasure chosen by the server (page 235): the five
/// fragment places lit as far as the player's count reaches, the count against five, and the
/// compound button.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsTreasureCompound : public PageBase,
                                     public CCNode_CCBNode,
                                     public CCBPage_Title,
                                     public engine::LayoutOwner {
public:
    static constexpr int kPageId = 235;
    static constexpr int kNeeded = 5;
    static constexpr int kFirstPlace = 1;
    static constexpr int kHaloTag = 6;
    static constexpr int kBobTag = 10;
    static constexpr int kPulseTag = 11;
    static constexpr int kSkeletonPage = 118;
    /// Above this player level the message box shows where fragments are won.
    static constexpr int kGuideLevel = 7;

    CCBPageCardsTreasureCompound() : PageBase(kPageId) {}
    static CCBPageCardsTreasureCompound* create() { return engine::make<CCBPageCardsTreasureCompound>(); }
    static PageBase* gallerySample();

    /// The count label and the five places, grey beyond the player's count.
    void resetPatchIcon();
    /// Whether place i (1 to 5) shows its fragment in colour.
    [[nodiscard]] bool placeLit(int i) const;
    [[nodiscard]] engine::Label* getCountLabel() const { return m_countLabel.get(); }

    void actionBtnSelector(engine::Node* sender);
    void Treasure_compoundHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void startDecorations();
    void showNewTreasure(int confId);

    bool m_sending = false;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<engine::Label> m_countLabel, m_alertLabel1, m_alertLabel2;
};

using CCBPageCardsTreasureCompoundLoader = PNNodeLoader<CCBPageCardsTreasureCompound>;
