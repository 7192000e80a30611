#pragma once
/// The treasure removal page (page 232): a hero's lattices, the treasure of the chosen one with
/// its description, and the treasure paper that taking it off spends (one, of the treasure's
/// star). Short of paper, the message box offers to buy one without leaving the page.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class PNHeroDescInfo;
class TreasureConfig;

class CCBPageCardsTreasureRemove : public PageBase,
                                   public CCNode_CCBNode,
                                   public CCBPage_Title,
                                   public CCBNode_RadioGroup,
                                   public engine::LayoutOwner {
public:
    static constexpr int kPageId = 232;
    static constexpr int kDecorationTag = 100;
    static constexpr int kDescUnits = 18;

    CCBPageCardsTreasureRemove();
    static CCBPageCardsTreasureRemove* create() { return engine::make<CCBPageCardsTreasureRemove>(); }
    /// The page for the veteran's leader, who wears two treasures, as the hero feed's warning opens it.
    static PageBase* gallerySample();

    /// The data is the hero: its id, or its record.
    void prepare(const PageData& data) override;
    /// Asked for again while shown: the new data is shown as prepare shows it.
    void refresh(const PageData& data) override { prepare(data); }

    [[nodiscard]] PNHeroDescInfo* getHero() const;
    /// The chosen lattice, 1-based; -1 when none.
    [[nodiscard]] int getSelectedLattice() const { return m_selected; }
    /// The paper item the removal of the chosen treasure spends; 0 when no treasure is chosen.
    [[nodiscard]] int neededPaper() const;
    /// Lattice `n` (1 to 4).
    [[nodiscard]] CCBUnitHead* lattice(int n) const { return getChildByTag<CCBUnitHead>(n); }

    void itemSelector(engine::Node* node) override;
    void actionBtnSelector(engine::Node* sender);
    void buyPaperSelector(engine::Node* sender);
    void paperBought(engine::Node* sender);
    void Treasure_pullAwayHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void changeInfo();
    void drawLattice(int number);
    void selectLattice(int number);
    void refreshTreasureInfo();
    void changePaper();
    [[nodiscard]] TreasureConfig* selectedConfig() const;

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<engine::Label> m_descLabel, m_paperCountLabel, m_removeLabel;
    engine::WeakPtr<CCBUnitHead> m_paper;
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<CCBUnitHeroInfo> m_info;

    int m_hId = 0;
    int m_selected = kNoSelection;
    /// The paper last offered for purchase.
    int m_paperTag = 0;
    bool m_sending = false;
};

using CCBPageCardsTreasureRemoveLoader = PNNodeLoader<CCBPageCardsTreasureRemove>;
