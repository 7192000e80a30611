#pragma once
/// The second page of a catalogue: one series' entries in a scrolling grid of five a row, each
/// darkened while the player has not seen it; a tap shows the entry's detail. The layout's
/// template cell, gaps and name label give the grid its geometry. One class serves both
/// catalogues, told apart by their table and by what a tap shows.

#include <vector>

#include "List/CellGrid.h"
#include "Pages/Others/CatalogueTable.h"
#include "Units/CCBUnitPageTitle.h"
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
    static constexpr int kCoverTag = CellGrid::kCoverTag;
    /// What stands over this line (the title bar) goes up with the top of a tall screen.
    static constexpr float kHeaderBottom = 640;

    struct Entry {
        int confId = 0;
        bool seen = false;
    };

    explicit CatalogueGrid(const CatalogueTable& table);

    /// Asks for the entries of the kind's series.
    void open(int kind, int series);
    void getDetailHandler(int code, JsonView reply);
    /// Builds the grid from a reply's entries; ids the tables lack are left out.
    void showEntries(JsonView list);

    void itemSelector(engine::Node* node) override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    [[nodiscard]] const std::vector<Entry>& getEntries() const { return m_entries; }
    [[nodiscard]] engine::Node* getGrid() const { return m_cells.getContainer(); }
    [[nodiscard]] PNScrollView* getGridView() const { return m_cells.getView(); }
    [[nodiscard]] int getKind() const { return m_kind; }
    [[nodiscard]] int getSeries() const { return m_series; }

protected:
    /// Shows the detail of the tapped entry.
    virtual void showEntry(int confId) = 0;

private:
    const CatalogueTable& m_table;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    CellGrid m_cells;
    std::vector<Entry> m_entries;
    int m_kind = 0;
    int m_series = 0;
};
