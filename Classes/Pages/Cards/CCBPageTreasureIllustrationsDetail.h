#pragma once
/// One series of the treasure catalogue (page 240): its fifteen treasures in a scrolling grid of
/// five a row, darkened while the player has never owned one of them; a tap shows a treasure's
/// card. The page's template cell, gaps and name label give the grid its geometry.

#include <vector>

#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

#include "List/PNScrollView.h"

class CCBPageTreasureIllustrationsDetail : public PageBase,
                                           public CCNode_CCBNode,
                                           public CCBPage_Title,
                                           public CCBNode_RadioGroup,
                                           public engine::LayoutOwner {
public:
    static constexpr int kPageId = 240;
    static constexpr int kItemPopup = 732;
    static constexpr int kTemplateTag = 1;
    static constexpr int kGapWTag = 2;
    static constexpr int kGapHTag = 3;
    static constexpr int kNameTag = 4;
    static constexpr int kViewTag = 1001;
    static constexpr int kPerSeries = 15;
    static constexpr int kPerRow = 5;
    static constexpr int kSeriesStep = 100;
    static constexpr int kFirstTag = 2001;
    static constexpr float kCellShare = 0.85f;
    static constexpr float kGapShare = 0.5f;
    static constexpr float kNameDrop = 2.5f;
    /// Room kept between the names of neighbouring cells.
    static constexpr float kNameGap = 6.f;
    static constexpr const char* kUnownedCover = "p60_others/icon_balck.png";
    /// The cover's tag on a cell, so that a test or a redraw can find it.
    static constexpr int kCoverTag = 800;

    CCBPageTreasureIllustrationsDetail();
    static CCBPageTreasureIllustrationsDetail* create() { return engine::make<CCBPageTreasureIllustrationsDetail>(); }
    /// The third series, as the catalogue's third button opens it.
    static PageBase* gallerySample();

    /// The configuration tags of a series, in order.
    [[nodiscard]] static std::vector<int> seriesTags(int series);
    /// Builds the grid of the series (1 to 5).
    void initTreasure(int series);
    [[nodiscard]] int getSeries() const { return m_series; }
    [[nodiscard]] engine::Node* getGrid() const { return m_grid.get(); }
    [[nodiscard]] PNScrollView* getGridView() const { return m_view.get(); }

    void itemSelector(engine::Node* node) override;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    struct Geometry {
        engine::Rect view;
        float cellW = 0, cellH = 0, x0 = 0, top = 0, stepX = 0, stepY = 0, contentH = 0;
    };
    [[nodiscard]] Geometry measure(int rows) const;
    void addCell(int tag, engine::Vec2 at);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::RefPtr<engine::Node> m_grid;
    engine::RefPtr<PNScrollView> m_view;
    engine::RefPtr<engine::Node> m_templateCell;
    engine::RefPtr<engine::Label> m_templateName;
    int m_series = 0;
    /// The distance between neighbouring cells of a row.
    float m_step = 0;
};

using CCBPageTreasureIllustrationsDetailLoader = PNNodeLoader<CCBPageTreasureIllustrationsDetail>;
