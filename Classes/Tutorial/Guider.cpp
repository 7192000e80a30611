/*
 * Leads one pointer from request to tap. A request for a list row passes through up to three
 * waits, for the page to come in, for the page to be ready and for its list to be ready, and a
 * wait is skipped when its condition already holds; showGuider then puts up the overlay. The page
 * tag, row and step stay in members between the events, so one request is held at a time.
 */
#include "Tutorial/Guider.h"

#include "List/CCBListItem.h"
#include "List/CCBListItemPVE.h"
#include "Tutorial/CCBLayerGuilder.h"
#include "Units/CCBUnitCheckButton.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/Event.h"
#include "frame/PageBase.h"
#include "frame/View.h"

Guider* Guider::getInstance() {
    // Lives until the process ends, like the other singletons.
    static Guider* instance = new Guider();
    return instance;
}

void Guider::showGuider(const std::string& text, CCBUnitButton* button, Selector step) {
    // Holds the button for the whole call, while the earlier pointer is taken down and the guided
    // button is exchanged.
    engine::RefPtr<CCBUnitButton> keep = button;
    m_text = text;
    if (m_overlay) resetGuider();
    // An empty step leaves the selector set earlier in place.
    if (step.target()) setSelector(std::move(step));
    if (button)
        takeButton(button, Selector(this, &Guider::btnSelector));
    else
        releaseButton();
    CCBLayerGuilder* overlay = View::showGuilder();
    if (!overlay) return;  // the loader has said what was missing
    m_overlay = overlay;
    overlay->show(text, button);
    // With a button, its own tap reaches btnSelector; without one, the overlay has to report the
    // tap.
    if (!button) overlay->setSelector(this, &Guider::guilderSelector);
}

void Guider::btnSelector(engine::Node* sender) {
    engine::RefPtr<Guider> keep(this);
    passTapToButton(sender);
    invokeSelector(sender);
}

void Guider::guilderSelector(engine::Node* sender) { invokeSelector(sender); }

void Guider::resetGuider() {
    if (CCBLayerGuilder* overlay = m_overlay.get()) {
        overlay->resetSelector();
        overlay->hide();
    }
    m_overlay = nullptr;
    // The row goes too, or a later page check would take itself for a list request.
    m_rowIndex = kNoRow;
}

void Guider::reset() {
    clearFlags();
    releaseButton();
    resetSelector();
    m_stepSelector = Selector();
    m_pageSelector = Selector();
    m_page = nullptr;
    Event::remove(this);
    resetGuider();
}

void Guider::guideList(const std::string& text, int pageTag, int row, Selector step) {
    m_pageTag = pageTag;
    m_text = text;
    m_rowIndex = row;
    m_stepSelector = std::move(step);
    // The step is parked in m_stepSelector because this call overwrites the current selector with
    // an empty one; onListReady hands the step back to showGuider.
    checkInPage(pageTag, Selector());
}

void Guider::checkInPage(int pageTag, Selector onReady) {
    m_pageSelector = onReady;
    setSelector(std::move(onReady));
    m_pageTag = pageTag;
    PageBase* page = findPage();
    if (!page) {
        // Tag 310, for example, waits for the event pageIn310.
        Event::addWithFormat(this, &Guider::pageInSelector, "pageIn%d", pageTag);
        return;
    }
    m_page = page;
    checkPageReady();
}

PageBase* Guider::findPage() const {
    if (View::currentPageTag() == m_pageTag) return View::currentPage();
    if (auto* navi = dynamic_cast<CCBPage_SubNavi*>(View::currentPage()))
        if (navi->getCurrentSubPageTag() == m_pageTag) return navi->getCurrentSubPage();
    return nullptr;
}

void Guider::pageInSelector(engine::Ref*) {
    engine::RefPtr<Guider> keep(this);
    // Removed before the next check, which may register for pageReady; removing afterwards would
    // take that new registration away as well.
    Event::remove(this);
    PageBase* page = findPage();
    // Falls back to the current page when neither it nor its sub-page bears the tag.
    m_page = page ? page : View::currentPage();
    checkPageReady();
}

void Guider::checkPageReady() {
    PageBase* page = m_page ? m_page.get() : View::currentPage();
    if (page && page->getIsPageReady()) {
        onPageReady();
        return;
    }
    Event::addWithFormat(this, &Guider::pageReadySelector, "pageReady%d", m_pageTag);
}

void Guider::pageReadySelector(engine::Ref*) {
    engine::RefPtr<Guider> keep(this);
    Event::remove(this);
    onPageReady();
}

void Guider::onPageReady() {
    // A row of 0 or more marks a list request; otherwise the selector given to checkInPage is
    // called.
    if (m_rowIndex >= 0)
        checkListReady();
    else
        invokeSelector(nullptr);
}

void Guider::checkListReady() {
    auto* list = dynamic_cast<CCBPage_ScrollList*>(m_page ? m_page.get() : View::currentPage());
    if (list && list->getIsListReady()) {
        onListReady();
        return;
    }
    Event::addWithFormat(this, &Guider::listReadySelector, "pageListReady%d", m_pageTag);
}

void Guider::listReadySelector(engine::Ref*) {
    engine::RefPtr<Guider> keep(this);
    Event::remove(this);
    onListReady();
}

void Guider::onListReady() {
    auto* list = dynamic_cast<CCBPage_ScrollList*>(m_page ? m_page.get() : View::currentPage());
    CCBListItem* row = list ? list->getItemByIndex(static_cast<std::size_t>(m_rowIndex)) : nullptr;
    // Cleared before pointing, so the request is used up even when no button is found.
    m_rowIndex = kNoRow;
    CCBUnitButton* button = nullptr;
    if (auto* pve = dynamic_cast<CCBListItemPVE*>(row))
        button = pve->getEnterBtn();
    else if (row)
        button = row->getBtn() ? row->getBtn() : static_cast<CCBUnitButton*>(row->getSelectBtn());
    // A missing row, or one without a button, shows nothing and leaves the page usable.
    if (!button) return;
    showGuider(m_text, button, m_stepSelector);
}
