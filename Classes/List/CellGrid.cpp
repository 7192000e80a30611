/*
 * Places heads and names in a scrolling container, with rows running down from its top. The page
 * calls adopt once, build for each new set of entries, addHead and addName for each index, and
 * finish at the end. build derives the first cell's place, the steps and the content height from
 * the template, and cellAt turns an index into a position from them. Before the first successful
 * build there is no container, and the add methods do nothing.
 */
#include "List/CellGrid.h"

#include <algorithm>

#include "List/CCBListItem.h"
#include "Units/CCBUnitHead.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/PNCCBUtil.h"
#include "frame/View.h"

// The grid reckons its margin from the area's middle and foot and from the template's height, so
// the template moves by as much as keeps the first row as far under the area's top as on the page.
void CellGrid::fillTallScreen(engine::Node* page, float headerBottom) {
    if (!page) return;
    const float below = View::pageOrigin().y;
    const float above = View::designHeight() - below - page->getContentSize().height;
    if (below <= 0 && above <= 0) return;
    CCBPage_ScrollList::fillTallScreen(page, headerBottom, below, above);
    // In build the margin is half the area's height plus twice its foot's y, less the template's
    // y. This shift cancels an area that grows by above + below while its foot sinks by below.
    // With above 100 and below 60 the template moves 80 - 120 = -40.
    if (engine::Node* cell = page->getChildByTag(kTemplateTag))
        cell->setPositionY(cell->getPositionY() + (above + below) / 2 - 2 * below);
}

void CellGrid::adopt(engine::Node* page) {
    if (!page) return;
    m_templateName = page->getChildByTag<engine::Label>(kNameTag);
    if (auto* name = m_templateName.get()) name->setVisible(false);
    if (engine::Node* cell = page->getChildByTag(kTemplateTag)) {
        // The reference is taken before the removal, which could otherwise release the node. build
        // still reads its size and its position, which remains in page coordinates.
        m_templateCell = cell;
        cell->removeFromParent();
    }
}

bool CellGrid::build(engine::Node* page, int count, int pageTouchPriority, const char* owner) {
    const engine::Node* cell = m_templateCell.get();
    const engine::Node* area = page ? page->getChildByTag(kAreaTag) : nullptr;
    const float cellW = cell ? cell->getContentSize().width : 0.f;
    const float cellH = cell ? cell->getContentSize().height : 0.f;
    // This return comes before the old view is removed, so a page that fails here keeps its
    // previous grid.
    if (!area || cellW <= 0 || cellH <= 0) {
        engine::logMissing(fmt::format("[{}] no template cell or grid area", owner));
        return false;
    }
    const engine::Node* gapW = page->getChildByTag(kGapWTag);
    const engine::Node* gapH = page->getChildByTag(kGapHTag);
    const float gapWidth = gapW ? gapW->getContentSize().width : 0.f;
    const float gapHeight = gapH ? gapH->getContentSize().height : 0.f;
    const engine::Vec2 origin = area->getPosition();
    m_viewSize = area->getContentSize();

    // The first row keeps the template's distance from the area's middle, at the top and below
    // the last row alike.
    const float margin = m_viewSize.height * 0.5f + origin.y - (cell->getPosition().y - origin.y);
    const auto rows = static_cast<float>(rowsFor(count));
    // Forty cells make 8 rows; at height 100, gap 20 and margin 20 that is 800 + 140 + 40 = 980. A
    // short grid gets the view's height instead, so its rows still start at the top. The inner max
    // keeps an empty grid from subtracting a gap.
    m_contentH = std::max(m_viewSize.height, rows * cellH + std::max(0.f, rows - 1) * gapHeight + 2 * margin);
    m_x0 = cell->getPosition().x - origin.x;
    m_top = m_contentH - margin - cellH * 0.5f;
    // A cell 100 wide with a gap of 20 gives a step of 85 + 10 = 95.
    m_stepX = cellW * kCellShare + gapWidth * kGapShare;
    m_stepY = cellH * kCellShare + gapHeight * kGapShare;

    // The old view goes first, so repeated builds do not stack grids on the page.
    if (auto* old = m_view.get()) old->removeFromParent();
    m_view = nullptr;
    m_container = engine::Node::create();
    m_container->setContentSize(m_viewSize);
    m_view = PNScrollView::create(pageTouchPriority + kViewPriorityOffset, m_viewSize, m_container.get());
    if (!m_view) return false;
    m_view->setPosition(origin);
    page->addChild(m_view.get());
    return true;
}

engine::Vec2 CellGrid::cellAt(std::size_t index) const {
    // Index 7 lands in column 2 of row 1, both counted from 0.
    const std::size_t columnIndex = index % kPerRow, rowIndex = index / kPerRow;
    const auto column = static_cast<float>(columnIndex);
    const auto row = static_cast<float>(rowIndex);
    return {m_x0 + column * m_stepX, m_top - row * m_stepY};
}

void CellGrid::addHead(CCBUnitHead* head, std::size_t index, int tag, bool had, int pageTouchPriority) {
    if (!head || !m_container) return;
    head->setTag(tag);
    head->setZoomTouch(true);
    head->setSelected(false);
    head->setEnabled(true);
    head->setTouchPriority(pageTouchPriority + kCellPriorityOffset);
    head->setEndTouchWhenScroll(true);
    head->setPosition(cellAt(index));
    // The cover is a child of the head, so it moves and scales with it.
    if (!had) head->addChild(engine::Sprite::create(kCoverPicture), CCBUnitHead::kCountZ, kCoverTag);
    m_container->addChild(head);
}

void CellGrid::addName(std::size_t index, const std::string& name) {
    const engine::Label* model = m_templateName.get();
    if (!model || !m_container) return;
    engine::Label* copy = PNCCBUtil::copyLabel(model, name);
    // Zero dimensions lift any fixed text box, so the width measured below is that of the whole
    // name.
    copy->setDimensions({0, 0});
    copy->setString(name);
    const float room = m_stepX - kNameGap;
    const float wide = copy->getContentSize().width * copy->getScaleX();
    // A step of 95 leaves 89 of room, so a name 120 wide shrinks to about 0.74 of its scale. The
    // test on room prevents a zero or negative scale.
    if (room > 0 && wide > room) copy->setScale(copy->getScale() * room / wide);
    copy->setVisible(true);
    const engine::Vec2 at = cellAt(index);
    copy->setPosition(at.x, at.y - model->getContentSize().height * kNameDrop);
    m_container->addChild(copy);
}

void CellGrid::finish() {
    if (!m_view) return;
    // The size goes first because the minimum offset depends on it.
    m_view->setContentSize({m_viewSize.width, m_contentH});
    m_view->setContentOffset(m_view->minContainerOffset());
}
