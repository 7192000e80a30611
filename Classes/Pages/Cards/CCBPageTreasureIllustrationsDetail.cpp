#include "Pages/Cards/CCBPageTreasureIllustrationsDetail.h"

#include <algorithm>
#include <cmath>

#include "Conf/TreasureConfig.h"
#include "Data/PNTreasureGroupData.h"
#include "List/PNScrollView.h"
#include "Pages/Cards/TitleButtons.h"
#include "Units/CCBUnitHead.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/PNCCBUtil.h"
#include "frame/View.h"

namespace {
constexpr int kSampleSeries = 3;
constexpr int kViewPriorityOffset = 1;
constexpr int kCellPriorityOffset = 2;
}  // namespace

CCBPageTreasureIllustrationsDetail::CCBPageTreasureIllustrationsDetail()
    : PageBase(kPageId), CCBNode_RadioGroup(nullptr, {}) {}

void CCBPageTreasureIllustrationsDetail::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
}

void CCBPageTreasureIllustrationsDetail::onCCBLoaded() {
    configPageTitle(m_title.get(), kPageId);
    if (auto* title = m_title.get()) TitleButtons::hideHelp(title);
    m_templateName = getChildByTag<engine::Label>(kNameTag);
    if (auto* name = m_templateName.get()) name->setVisible(false);
}

PageBase* CCBPageTreasureIllustrationsDetail::gallerySample() {
    auto* page = dynamic_cast<CCBPageTreasureIllustrationsDetail*>(View::toPage(kPageId));
    if (page) page->initTreasure(kSampleSeries);
    return page;
}

std::vector<int> CCBPageTreasureIllustrationsDetail::seriesTags(int series) {
    std::vector<int> tags;
    for (int i = 0; i < kPerSeries; ++i) tags.push_back(series * kSeriesStep + kFirstTag + i);
    return tags;
}

CCBPageTreasureIllustrationsDetail::Geometry CCBPageTreasureIllustrationsDetail::measure(int rows) const {
    Geometry g;
    const engine::Node* cell = m_templateCell.get();
    const engine::Node* area = getChildByTag(kViewTag);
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
    g.contentH = std::max(g.view.size.height,
                          static_cast<float>(rows) * g.cellH + static_cast<float>(rows - 1) * gapHeight + 2 * margin);
    g.top = g.contentH - margin - g.cellH * 0.5f;
    g.stepX = g.cellW * kCellShare + gapWidth * kGapShare;
    g.stepY = g.cellH * kCellShare + gapHeight * kGapShare;
    return g;
}

void CCBPageTreasureIllustrationsDetail::initTreasure(int series) {
    m_series = series;
    if (engine::Node* cell = getChildByTag(kTemplateTag)) {
        m_templateCell = cell;
        cell->removeFromParent();
    }
    const std::vector<int> tags = seriesTags(series);
    const int rows = static_cast<int>(std::ceil(static_cast<double>(tags.size()) / kPerRow));
    const Geometry g = measure(rows);
    if (g.cellW <= 0 || g.cellH <= 0)
        return engine::logMissing("[CCBPageTreasureIllustrationsDetail] no template cell");

    if (auto* old = m_view.get()) old->removeFromParent();
    m_grid = engine::Node::create();
    m_grid->setContentSize(g.view.size);
    setContainer(m_grid.get());
    m_view = PNScrollView::create(getPageTouchPriority() + kViewPriorityOffset, g.view.size, m_grid.get());
    if (!m_view) return;
    m_view->setPosition(g.view.origin);
    m_step = g.stepX;
    addChild(m_view.get());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const auto column = static_cast<float>(i % kPerRow);
        const auto row = static_cast<float>(i / kPerRow);
        addCell(tags[i], {g.x0 + column * g.stepX, g.top - row * g.stepY});
    }
    m_view->setContentSize({g.view.size.width, g.contentH});
    m_view->setContentOffset(m_view->minContainerOffset());
}

void CCBPageTreasureIllustrationsDetail::addCell(int tag, engine::Vec2 at) {
    const TreasureConfig* config = TreasureConfig::getByTag(tag);
    if (!config) return engine::logMissing(fmt::format("[CCBPageTreasureIllustrationsDetail] no treasure {}", tag));
    CCBUnitHead* head = CCBUnitHead::loadFromCCB();
    if (!head) return;
    head->addIcon(config->getIcon(), config->star);
    head->setTag(tag);
    head->setZoomTouch(true);
    head->setSelected(false);
    head->setEnabled(true);
    head->setTouchPriority(getPageTouchPriority() + kCellPriorityOffset);
    head->setEndTouchWhenScroll(true);
    head->setPosition(at);
    if (!PNTreasureGroupData::getInstance()->haveTreasureUsed(config))
        head->addChild(engine::Sprite::create(kUnownedCover), CCBUnitHead::kCountZ, kCoverTag);
    m_grid->addChild(head);
    if (const engine::Label* name = m_templateName.get()) {
        // One line of the template measures the drop. A name stays on one line and shrinks to
        // the cell's step, so that neighbours and the row below stay clear of it.
        engine::Label* copy = PNCCBUtil::copyLabel(name, config->getName());
        copy->setDimensions({0, 0});
        copy->setString(config->getName());
        const float room = m_step - kNameGap;
        const float wide = copy->getContentSize().width * copy->getScaleX();
        if (room > 0 && wide > room) copy->setScale(copy->getScale() * room / wide);
        copy->setVisible(true);
        copy->setPosition(at.x, at.y - name->getContentSize().height * kNameDrop);
        m_grid->addChild(copy);
    }
    configRadioItem(tag, false);
}

void CCBPageTreasureIllustrationsDetail::itemSelector(engine::Node* node) {
    if (node) View::popup(kItemPopup, PageData(node->getTag()));
}
