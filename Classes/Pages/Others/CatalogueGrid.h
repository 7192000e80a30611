#pragma once
/// The second page of a catalogue: one series' entries in a scrolling grid of five a row, each
/// darkened while the player has not seen it; a tap shows the entry's detail. The layout's
/// template cell, gaps and name label give the grid its geometry. One class serves both
/// catalogues, told apart by their table and by what a tap shows.

#include <vector>

#include "List/PNScrollView.h"
#include "Pages/Others/CatalogueTable.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PageBase.h"

class CatalogueGrid : public PageBase,
                      public CCNode_CCBNode,
                      public CCBPage_Title,
                      public CCBNode_RadioGroup,
                      public engine::LayoutOwner {
public:
    static constexpr int kTemplateTag = 1;
    static constexpr int kGapWTag = 2;
    static constexpr int kGapHTag = 3;
    static constexpr int kNameTag = 4;
    static constexpr int kAreaTag = 1001;
    static constexpr int kPerRow = 5;
    static constexpr float kCellShare = 0.85f;
    static constexpr float kGapShare = 0.5f;
    static constexpr float kNameDrop = 2.5f;
    /// Room kept between the names of neighbouring cells.
    static constexpr float kNameGap = 6.f;
    static constexpr const char* kUnseenCover = "p60_others/icon_balck.png";
    static constexpr int kCoverTag = 800;

    struct Entry {
        int confId = 0;
        bool seen = false;
    };

    explicit CatalogueGrid(const CatalogueTable& table);

    /// Rows of a grid of n entries.
    [[nodiscard]] static int rowsFor(int n) { return n / kPerRow + (n % kPerRow != 0 ? 1 : 0); }

    /// Asks for the entries of the kind's series.
    void open(int kind, int series);
    void getDetailHandler(int code, JsonView reply);
    /// Builds the grid from a reply's entries; ids the tables lack are left out.
    void showEntries(JsonView list);

    void itemSelector(engine::Node* node) override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    [[nodiscard]] const std::vector<Entry>& getEntries() const { return m_entries; }
    [[nodiscard]] engine::Node* getGrid() const { return m_grid.get(); }
    [[nodiscard]] PNScrollView* getGridView() const { return m_view.get(); }
    [[nodiscard]] int getKind() const { return m_kind; }
    [[nodiscard]] int getSeries() const { return m_series; }

protected:
    /// Shows the detail of the tapped entry.
    virtual void showEntry(int confId) = 0;

private:
    struct Geometry {
        engine::Rect view;
        float cellW = 0, cellH = 0, x0 = 0, top = 0, stepX = 0, stepY = 0, contentH = 0;
    };
    [[nodiscard]] Geometry measure(int rows) const;
    void addCell(const Entry& entry, const CatalogueEntry& looks, engine::Vec2 at, float step);

    const CatalogueTable& m_table;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::RefPtr<engine::Node> m_grid;
    engine::RefPtr<PNScrollView> m_view;
    engine::RefPtr<engine::Node> m_templateCell;
    engine::RefPtr<engine::Label> m_templateName;
    std::vector<Entry> m_entries;
    int m_kind = 0;
    int m_series = 0;
};
