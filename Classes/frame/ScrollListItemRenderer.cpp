/*
 * Carries a row's state and selectors before the row exists, then builds the row on request.
 * createAndRenderItem is the one path that ties the two together: it stores the row, links it back
 * to this renderer and lets renderItem fill it.
 */
#include "frame/ScrollListItemRenderer.h"

#include "List/CCBListItem.h"
#include "frame/PageBase.h"

PageBase* ScrollListItemRenderer::getPage() const { return m_page.get(); }
void ScrollListItemRenderer::setPage(PageBase* page) { m_page = page; }

void ScrollListItemRenderer::setItem(CCBListItem* item) { m_item = item; }

void ScrollListItemRenderer::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    // Before the row is built just the flag changes. createAndRenderItem does not hand it on, so a
    // renderItem that shows the selection has to read getSelected.
    if (auto* row = m_item.get()) row->setSelected(selected);
}

void ScrollListItemRenderer::setLocked(bool locked) {
    if (locked == m_locked) return;
    m_locked = locked;
    if (auto* row = m_item.get()) row->setLocked(locked);
}

void ScrollListItemRenderer::setSelectorWithBtn2(Selector selector, Selector btn2) {
    // An icon selector set earlier stays, as just these two are replaced.
    setSelector(std::move(selector));
    m_btn2Selector = std::move(btn2);
}

void ScrollListItemRenderer::setSelectorWithIcon(Selector selector, Selector icon) {
    setSelector(std::move(selector));
    m_iconSelector = std::move(icon);
}

void ScrollListItemRenderer::setSelectorWithIconAndBtn2(Selector selector, Selector btn2, Selector icon) {
    setSelector(std::move(selector));
    m_btn2Selector = std::move(btn2);
    m_iconSelector = std::move(icon);
}

CCBListItem* ScrollListItemRenderer::createAndRenderItem(unsigned index) {
    engine::RefPtr<ScrollListItemRenderer> keep(this);  // renderItem may empty the page's list
    m_index = index;
    m_item = createItem();
    CCBListItem* row = m_item.get();
    if (!row) return nullptr;
    row->setRenderer(this);
    row->setTouchPriorityInList(m_touchPriorityInList);
    // -1 means that no tag was set, and the row then keeps its own.
    if (m_tag != -1) row->setTag(m_tag);
    renderItem();
    return row;
}

CCBListItem* ScrollListItemRenderer::createItem() { return CCBListItem::create(); }

void ScrollListItemRenderer::renderUserItem(JsonView user) {
    if (auto* row = m_item.get()) row->fillUserRow(user, getSelector());
}
