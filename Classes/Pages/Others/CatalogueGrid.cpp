/*
 * Requests one series of a catalogue and lays its entries out as cells, each with a head and a
 * name. open sends kind and series, getDetailHandler passes a good reply to showEntries, and
 * showEntries can also be called with a ready list. m_entries and the local looks are filled in
 * step, so one index picks the entry, its cell and its look.
 */
#include "Pages/Others/CatalogueGrid.h"

#include "List/CCBListItem.h"
#include "Pages/Cards/TitleButtons.h"
#include "Units/CCBUnitHead.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/View.h"
#include "net/Server.h"

CatalogueGrid::CatalogueGrid(const CatalogueTable& table)
    : PageBase(table.gridPage), CCBNode_RadioGroup(nullptr, {}), m_table(table) {}

void CatalogueGrid::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CatalogueGrid::onCCBLoaded() {
    CellGrid::fillTallScreen(this, kHeaderBottom);
    // Both pages of a catalogue carry the chooser's name.
    configPageTitle(m_title.get(), m_table.chooserPage);
    if (auto* title = m_title.get()) TitleButtons::hideHelp(title);
    m_cells.adopt(this);
}

void CatalogueGrid::open(int kind, int series) {
    m_kind = kind;
    m_series = series;
    Server::request(m_table.module, m_table.action,
                    {{"type", std::to_string(kind)}, {"series", std::to_string(series)}}, this,
                    &CatalogueGrid::getDetailHandler);
}

void CatalogueGrid::getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    showEntries(reply);
}

void CatalogueGrid::showEntries(JsonView list) {
    m_entries.clear();
    std::vector<CatalogueEntry> looks;
    for (JsonView record : list.elements()) {
        const int confId = record["confId"].asInt();
        CatalogueEntry entry = m_table.entry(confId);
        // An id the table does not know is logged and left out of both lists, so the cells close
        // up with no gap.
        if (!entry.found) {
            engine::logMissing(fmt::format("[CatalogueGrid] page {}: no entry {}", getPageTag(), confId));
            continue;
        }
        m_entries.push_back({confId, record["view"].asInt() != 0});
        looks.push_back(std::move(entry));
    }
    // The count is that of the entries kept, so the lists must be final before the cells are
    // built.
    if (!m_cells.build(this, static_cast<int>(m_entries.size()), getPageTouchPriority(), "CatalogueGrid")) return;
    setContainer(m_cells.getContainer());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        CCBUnitHead* head = CCBUnitHead::loadFromCCB();
        // A head that fails to load is passed over with its name and radio item; the others keep
        // their index.
        if (!head) continue;
        head->addIcon(looks[i].icon);
        m_cells.addHead(head, i, m_entries[i].confId, m_entries[i].seen, getPageTouchPriority());
        m_cells.addName(i, looks[i].name);
        configRadioItem(m_entries[i].confId, false);
    }
    m_cells.finish();
}

void CatalogueGrid::itemSelector(engine::Node* node) {
    if (node) showEntry(node->getTag());
}
