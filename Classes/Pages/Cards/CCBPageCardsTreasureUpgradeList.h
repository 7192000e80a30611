#pragma once
/// A multi-pick of unworn treasures of one star (page 238): up to three are ticked, after which
/// the other rows are locked; confirming hands the picked treasure ids back to the opener.

#include <vector>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsTreasureUpgradeList : public PageBase,
                                        public CCNode_CCBNode,
                                        public CCBPage_Title,
                                        public CCBPage_ScrollList,
                                        public CCNode_Selector,
                                        public engine::LayoutOwner {
public:
    static constexpr int kPageId = 238;
    static constexpr std::size_t kMostPicks = 3;

    CCBPageCardsTreasureUpgradeList();
    static CCBPageCardsTreasureUpgradeList* create() { return engine::make<CCBPageCardsTreasureUpgradeList>(); }
    /// The veteran's three-star treasures, nothing picked.
    static PageBase* gallerySample();

    /// The star of the treasures offered and the ids picked already.
    void initTreasure(int star, const std::vector<int>& picked);
    /// The picked treasure ids, in the order they were picked.
    [[nodiscard]] const std::vector<int>& getTreasureArray() const { return m_picked; }

    void rowSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void buildList();
    void lockRows();

    int m_star = 0;
    std::vector<int> m_picked;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
};

using CCBPageCardsTreasureUpgradeListLoader = PNNodeLoader<CCBPageCardsTreasureUpgradeList>;
