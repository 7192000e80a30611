#pragma once
/// The scrolling grid of a catalogue page: five heads a row, each with its name below, laid out
/// from the page's layout: a template cell (its size and the first cell's place), a node whose
/// width is the gap between columns, one whose height is the gap between rows, a name label to
/// copy and the scrolling area. The page owns one and fills it cell by cell.

#include <cstddef>
#include <string>

#include "List/PNScrollView.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class CCBUnitHead;

class CellGrid {
public:
    static constexpr int kTemplateTag = 1;
    static constexpr int kGapWTag = 2;
    static constexpr int kGapHTag = 3;
    static constexpr int kNameTag = 4;
    static constexpr int kAreaTag = 1001;
    static constexpr int kPerRow = 5;
    /// Cells overlap a little: a step is this share of a cell plus half a gap.
    static constexpr float kCellShare = 0.85f;
    static constexpr float kGapShare = 0.5f;
    /// A name stands this many of its label's heights below its head's centre.
    static constexpr float kNameDrop = 2.5f;
    /// Room kept between the names of neighbouring cells.
    static constexpr float kNameGap = 6.f;
    /// The dark cover of an entry the player has not had yet, and its tag on the head.
    static constexpr const char* kCoverPicture = "p60_others/icon_balck.png";
    static constexpr int kCoverTag = 800;
    /// The view listens just above the page, its heads above the view.
    static constexpr int kViewPriorityOffset = 1;
    static constexpr int kCellPriorityOffset = 2;

    /// Rows of a grid of n cells.
    [[nodiscard]] static int rowsFor(int n) { return n / kPerRow + (n % kPerRow != 0 ? 1 : 0); }

    /// On a tall screen the grid area and the ground behind it reach over the spare room and what
    /// stands over `headerBottom` (the title) goes up under the information bar; before `adopt`.
    static void fillTallScreen(engine::Node* page, float headerBottom);
    /// Takes the template cell out of the page and hides the name label; once the layout is read.
    void adopt(engine::Node* page);
    /// An empty grid for `count` cells in place of the page's last one; false (and logged under
    /// `owner`) when the layout lacks the template cell or the area.
    bool build(engine::Node* page, int count, int pageTouchPriority, const char* owner);
    /// Puts the head at cell `index`, tagged, zooming on touch, darkened unless `had`.
    void addHead(CCBUnitHead* head, std::size_t index, int tag, bool had, int pageTouchPriority);
    /// The name below cell `index`, on one line, shrunk to the step so that neighbours stay clear.
    void addName(std::size_t index, const std::string& name);
    /// Sizes the content and shows its top.
    void finish();

    [[nodiscard]] engine::Node* getContainer() const { return m_container.get(); }
    [[nodiscard]] PNScrollView* getView() const { return m_view.get(); }

private:
    [[nodiscard]] engine::Vec2 cellAt(std::size_t index) const;

    engine::RefPtr<engine::Node> m_templateCell;
    engine::RefPtr<engine::Label> m_templateName;
    engine::RefPtr<engine::Node> m_container;
    engine::RefPtr<PNScrollView> m_view;
    engine::Size m_viewSize;
    float m_x0 = 0, m_top = 0, m_stepX = 0, m_stepY = 0, m_contentH = 0;
};
