/*
 * Lays out list rows from top to bottom inside a scroll view, either all at once from finished
 * nodes or one per scheduled call from renderers. Each new list starts with a reset, which raises
 * m_generation so that a build still in progress notices it has been replaced. setItemCount must
 * run before addItem, because it computes the positions the rows are placed at.
 */
#include "List/CCBListContainer.h"

#include <algorithm>

#include "List/CCBListItem.h"
#include "engine/ActionsMotion.h"

void CCBListContainer::initialize(engine::ScrollView* view, engine::Size viewSize, int touchPriority) {
    m_scrollView = view;
    m_viewRect = {0, 0, viewSize.width, viewSize.height};
    setTouchPriority(touchPriority);
}

void CCBListContainer::setTouchPriority(int priority) {
    // Taken before the base class gets the new priority: going from -10 to -30 gives -20, and the
    // built rows shift by that much.
    const int moved = priority - getTouchPriority();
    CCNode_Touch::setTouchPriority(priority);
    // The rows keep their distance in front of the container, those built already too, so the
    // container still takes the taps outside the window before any row.
    m_rowPriority = m_rowPriorityKnown ? m_rowPriority + moved : priority + kRowPriorityOffset;
    m_rowPriorityKnown = true;
    for (const auto& node : m_items) {
        // Rows handed to renderItems can be plain nodes, which have no list priority to move.
        if (auto* row = dynamic_cast<CCBListItem*>(node.get())) {
            row->setTouchPriorityInList(row->getTouchPriorityInList() + moved);
        }
    }
}

void CCBListContainer::setItemCount(float count) {
    m_itemCount = count;
    if (m_itemHeight == 0) m_itemHeight = CCBListItem::height();
    if (m_itemGap == 0) m_itemGap = CCBListItem::gap();
    m_distance = m_itemHeight + m_itemGap;
    // No gap follows the last row: 5 rows of height 100 with gap 10 need 110 * 5 - 10 = 540. The
    // first row then sits at 440 and the fifth at 440 - 4 * 110 = 0. A short or empty list still
    // fills the window height.
    const float contentHeight = std::max(m_viewRect.size.height, m_distance * count - m_itemGap);
    m_topPosition = contentHeight - m_itemHeight;
    if (auto* view = m_scrollView.get()) {
        view->setContentSize({m_viewRect.size.width, contentHeight});
        view->setContentOffset(view->minContainerOffset(), false);
    } else {
        setContentSize({m_viewRect.size.width, contentHeight});
    }
}

void CCBListContainer::addItem(engine::Node* row) {
    if (!row) return;
    const auto k = static_cast<float>(m_items.size());
    row->setPosition(0, m_topPosition - k * m_distance);
    // The first kAnimatedRows rows start one window width to the right and slide back to x = 0;
    // later rows appear in place.
    if (m_animate && m_items.size() < static_cast<std::size_t>(kAnimatedRows)) {
        row->setPositionX(m_viewRect.size.width);
        row->runAction(engine::MoveBy::create(kSlideSeconds, {-m_viewRect.size.width, 0}));
    }
    addChild(row);
    m_items.emplace_back(row);
}

void CCBListContainer::renderItems(const std::vector<engine::RefPtr<engine::Node>>& rows, bool animate) {
    // The rows may be the caller's list that a reset empties, so they are copied first.
    const auto keep = rows;  // NOLINT(performance-unnecessary-copy-initialization)
    reset(static_cast<float>(keep.size()), animate);
    for (const auto& row : keep) addItem(row.get());
}

void CCBListContainer::renderItemRenderers(const std::shared_ptr<const ListRenderers>& source, bool animate) {
    // Copied before the reset, which may drop what the caller's list depends on; a null source
    // renders as an empty list.
    const ListRenderers held = source ? *source : ListRenderers();
    reset(static_cast<float>(held.size()), animate);
    m_renderers = held;
    m_source = source;
    if (m_renderers.empty()) return;
    m_rendering = true;
    schedule(&CCBListContainer::renderNextRow);
}

// m_source does not keep the page's list alive, so a list that is gone or has changed its length
// ends the building.
bool CCBListContainer::sourceUnchanged() const {
    auto source = m_source.lock();
    return source && source->size() == m_renderers.size();
}

CCBListContainer::Step CCBListContainer::buildNextRow() {
    if (!sourceUnchanged()) return Step::Stop;
    // The rows built so far give the next index, so building can pass from the schedule to
    // renderLeftRenderers without skipping or repeating a row.
    const std::size_t index = m_items.size();
    if (index >= m_renderers.size()) return Step::Stop;
    engine::RefPtr<ScrollListItemRenderer> renderer = m_renderers[index];
    const unsigned generation = m_generation;
    renderer->setTouchPriorityInList(m_rowPriority);
    engine::RefPtr<CCBListItem> row = renderer->createAndRenderItem(static_cast<unsigned>(index));
    // The row's renderer may have reset this container or emptied the page's list meanwhile.
    if (generation != m_generation) return Step::Superseded;
    if (!sourceUnchanged()) return Step::Stop;
    addItem(row.get());
    return Step::Built;
}

void CCBListContainer::renderNextRow(float) {
    // Building a row or invoking the selector can make the owner let go of this container, so it
    // holds itself until the call returns.
    engine::RefPtr<CCBListContainer> keep(this);
    switch (buildNextRow()) {
        case Step::Superseded:
            // The schedule now belongs to the list that replaced this one; stopping it here would
            // leave that list unfinished.
            return;
        case Step::Stop:
            stopRendering();
            return;
        case Step::Built:
            break;
    }
    if (m_items.size() < m_renderers.size()) return;
    stopRendering();
    invokeSelector(this);
}

void CCBListContainer::renderLeftRenderers() {
    if (m_items.size() >= m_renderers.size()) return;
    engine::RefPtr<CCBListContainer> keep(this);
    // The remaining rows are built in this call, so the scheduled building ends first. The
    // selector is not invoked on this path.
    stopRendering();
    while (m_items.size() < m_renderers.size()) {
        const Step step = buildNextRow();
        if (step != Step::Built) break;
    }
}

void CCBListContainer::stopRendering() {
    if (!m_rendering) return;
    m_rendering = false;
    unschedule(&CCBListContainer::renderNextRow);
}

void CCBListContainer::reset() {
    // Raised first, so a buildNextRow further up the call stack returns Superseded instead of
    // adding its old row to the new list.
    ++m_generation;
    stopRendering();
    removeAllChildren(true);
    m_items.clear();
    m_renderers.clear();
    m_source.reset();
}

void CCBListContainer::reset(float count) {
    reset();
    setItemCount(count);
}

void CCBListContainer::reset(bool animate) {
    reset();
    m_animate = animate;
}

void CCBListContainer::reset(float count, bool animate) {
    reset();
    // Set before any row is added, since addItem reads it for each one.
    m_animate = animate;
    setItemCount(count);
}

// --- touches ----------------------------------------------------------------------------------

bool CCBListContainer::checkTouched(engine::Touch* touch) {
    auto* view = m_scrollView.get();
    if (!view) return false;
    const engine::Vec2 inContent = convertToNodeSpace(touch->getLocation());
    const engine::Rect content(0, 0, getContentSize().width, getContentSize().height);
    if (!content.contains(inContent)) return false;
    // Claims a touch that lies on the content but outside the visible window, such as one on a row
    // scrolled out of view.
    return !m_viewRect.contains(view->convertToNodeSpace(touch->getLocation()));
}

void CCBListContainer::onEnter() {
    Node::onEnter();
    startDelegateTouch();
}

void CCBListContainer::onExit() {
    // Mirrors onEnter in reverse: touch handling ends while the node is still entered.
    stopDelegateTouch();
    Node::onExit();
}
