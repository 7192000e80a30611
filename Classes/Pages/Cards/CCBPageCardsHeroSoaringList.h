#pragma once
/// The soaring picker (page 202): the reserve heroes that can fill one soaring slot, one of which
/// the player picks (or none, to empty the slot); confirm hands the choice back to the soaring
/// page and returns.

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsHeroSoaringList : public PageBase,
                                    public CCNode_CCBNode,
                                    public CCBPage_Title,
                                    public CCBPage_ScrollList,
                                    public CCNode_Selector,
                                    public engine::LayoutOwner {
public:
    static constexpr int kPageId = 202;
    static constexpr int kTreasurePage = 236;

    CCBPageCardsHeroSoaringList();
    static CCBPageCardsHeroSoaringList* create() { return engine::make<CCBPageCardsHeroSoaringList>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    /// The prescribed configuration; builds the list.
    void initHeroInfo(int confId);
    [[nodiscard]] int getHeroHId() const { return m_pickedHId; }
    /// Preselects the hero already in the slot (0: none).
    void setHeroHId(int hId);
    [[nodiscard]] int getConfId() const { return m_confId; }

    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void continueSelector(engine::Node* sender);

private:
    void buildList();
    void applyLocks();
    void handBack();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    int m_confId = 0;
    int m_pickedHId = 0;
};

using CCBPageCardsHeroSoaringListLoader = PNNodeLoader<CCBPageCardsHeroSoaringList>;
