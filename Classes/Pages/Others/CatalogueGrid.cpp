#include "Pages/Others/CatalogueGrid.h"

#include <algorithm>

#include "Pages/Cards/TitleButtons.h"
#include "Units/CCBUnitHead.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/PNCCBUtil.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kViewPriorityOffset = 1;
constexpr int kCellPriorityOffset = 2;
}  // namespace

CatalogueGrid::CatalogueGrid(const CatalogueTable& table)
    : PageBase(table.gridPage), CCBNode_RadioGroup(nullptr, {}), m_table(table) {}

void CatalogueGrid::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CatalogueGrid::onCCBLoaded() {
    // Both pages of a catalogue carry the chooser's name.
    configPageTitle(m_title.get(), m_table.chooserPage);
    if (auto* title = m_title.get()) TitleButtons::hideHelp(title);
    m_templateName = getChildByTag<engine::Label>(kNameTag);
    if (auto* name = m_templateName.get()) name->setVisible(false);
    if (engine::Node* cell = getChildByTag(kTemplateTag)) {
        m_templateCell = cell;
        cell->removeFromParent();
    }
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

CatalogueGrid::Geometry CatalogueGrid::measure(int rows) const {
    Geometry g;
    const engine::Node* cell = m_templateCell.get();
    const engine::Node* area = getChildByTag(kAreaTag);
    const engine::Node* gapW = getChildByTag(kGapWTag);
    const engine::Node* gapH = getChildByTag(kGapHTag);
    if (!cell || !area) return g;
    g.view = engine::Rect(area->getPosition().x, area->getPosition().y, area->getContentSize().width,
                          area->getContentSize().height);
    g.cellW = cell->getContentSize().width;
    g.cellH = cell->getContentSize().height;
    const float gapWidth = gapW ? gapW->getContentSize().width : 0.f;
    const float gapHeight = gapH ? gapH->getContentSize().height : 0.f;
    g.x0 = cell->getPosition().x - g.view.origin.x;
    const float margin = g.view.size.height * 0.5f + g.view.origin.y - (cell->getPosition().y - g.view.origin.y);
    const auto r = static_cast<float>(rows);
    g.contentH = std::max(g.view.size.height, r * g.cellH + std::max(0.f, r - 1) * gapHeight + 2 * margin);
    g.top = g.contentH - margin - g.cellH * 0.5f;
    g.stepX = g.cellW * kCellShare + gapWidth * kGapShare;
    g.stepY = g.cellH * kCellShare + gapHeight * kGapShare;
    return g;
}

void CatalogueGrid::showEntries(JsonView list) {
    m_entries.clear();
    std::vector<CatalogueEntry> looks;
    for (JsonView record : list.elements()) {
        const int confId = record["confId"].asInt();
        CatalogueEntry entry = m_table.entry(confId);
        if (!entry.found) {
            engine::logMissing(fmt::format("[CatalogueGrid] page {}: no entry {}", getPageTag(), confId));
            continue;
        }
        m_entries.push_back({confId, record["view"].asInt() != 0});
        looks.push_back(std::move(entry));
    }
    const Geometry g = measure(rowsFor(static_cast<int>(m_entries.size())));
    if (g.cellW <= 0 || g.cellH <= 0) return engine::logMissing("[CatalogueGrid] no template cell");

    if (auto* old = m_view.get()) old->removeFromParent();
    m_grid = engine::Node::create();
    m_grid->setContentSize(g.view.size);
    setContainer(m_grid.get());
    m_view = PNScrollView::create(getPageTouchPriority() + kViewPriorityOffset, g.view.size, m_grid.get());
    if (!m_view) return;
    m_view->setPosition(g.view.origin);
    addChild(m_view.get());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto column = static_cast<float>(i % kPerRow);
        const auto row = static_cast<float>(i / kPerRow);
        addCell(m_entries[i], looks[i], {g.x0 + column * g.stepX, g.top - row * g.stepY}, g.stepX);
    }
    m_view->setContentSize({g.view.size.width, g.contentH});
    m_view->setContentOffset(m_view->minContainerOffset());
}

void CatalogueGrid::addCell(const Entry& entry, const CatalogueEntry& looks, engine::Vec2 at, float step) {
    CCBUnitHead* head = CCBUnitHead::loadFromCCB();
    if (!head) return;
    head->addIcon(looks.icon);
    head->setTag(entry.confId);
    head->setZoomTouch(true);
    head->setSelected(false);
    head->setEnabled(true);
    head->setTouchPriority(getPageTouchPriority() + kCellPriorityOffset);
    head->setEndTouchWhenScroll(true);
    head->setPosition(at);
    if (!entry.seen) head->addChild(engine::Sprite::create(kUnseenCover), CCBUnitHead::kCountZ, kCoverTag);
    m_grid->addChild(head);
    if (const engine::Label* name = m_templateName.get()) {
        // A name stays on one line and shrinks to the cell's step, clear of its neighbours.
        engine::Label* copy = PNCCBUtil::copyLabel(name, looks.name);
        copy->setDimensions({0, 0});
        copy->setString(looks.name);
        const float room = step - kNameGap;
        const float wide = copy->getContentSize().width * copy->getScaleX();
        if (room > 0 && wide > room) copy->setScale(copy->getScale() * room / wide);
        copy->setVisible(true);
        copy->setPosition(at.x, at.y - name->getContentSize().height * kNameDrop);
        m_grid->addChild(copy);
    }
    configRadioItem(entry.confId, false);
}

void CatalogueGrid::itemSelector(engine::Node* node) {
    if (node) showEntry(node->getTag());
}
