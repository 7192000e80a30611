#pragma once
/// One series of the treasure catalogue (page 240): its fifteen treasures in a scrolling grid of
/// five a row, darkened while the player has never owned one of them; a tap shows a treasure's
/// card. The page's template cell, gaps and name label give the grid its geometry.

#include <cstddef>
#include <vector>

#include "List/CellGrid.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageTreasureIllustrationsDetail : public PageBase,
                                           public CCNode_CCBNode,
                                           public CCBPage_Title,
                                           public CCBNode_RadioGroup,
                                           public engine::LayoutOwner {
public:
    static constexpr int kPageId = 240;
    static constexpr int kItemPopup = 732;
    static constexpr int kPerSeries = 15;
    static constexpr int kSeriesStep = 100;
    static constexpr int kFirstTag = 2001;
    /// What stands over this height in the layout is the title bar.
    static constexpr float kHeaderBottom = 640;
    /// The cover's tag on a cell, so that a test or a redraw can find it.
    static constexpr int kCoverTag = CellGrid::kCoverTag;

    CCBPageTreasureIllustrationsDetail();
    static CCBPageTreasureIllustrationsDetail* create() { return engine::make<CCBPageTreasureIllustrationsDetail>(); }
    /// The third series, as the catalogue's third button opens it.
    static PageBase* gallerySample();

    /// The configuration tags of a series, in order.
    [[nodiscard]] static std::vector<int> seriesTags(int series);
    /// Builds the grid of the series (1 to 5).
    void initTreasure(int series);
    [[nodiscard]] int getSeries() const { return m_series; }
    [[nodiscard]] engine::Node* getGrid() const { return m_cells.getContainer(); }
    [[nodiscard]] PNScrollView* getGridView() const { return m_cells.getView(); }

    void itemSelector(engine::Node* node) override;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void addCell(std::size_t index, int tag);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    CellGrid m_cells;
    int m_series = 0;
};

using CCBPageTreasureIllustrationsDetailLoader = PNNodeLoader<CCBPageTreasureIllustrationsDetail>;
