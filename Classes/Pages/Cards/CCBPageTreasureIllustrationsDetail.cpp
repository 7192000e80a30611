/*
 * Turns a series number into a run of configuration tags and lays out one head per tag in a cell
 * grid. The page is loaded first, which lets the grid adopt the layout; initTreasure then builds
 * the cells, and a tap passes the cell's tag on to the item popup. The same tag therefore serves
 * as configuration key, radio item and popup argument.
 */
#include "Pages/Cards/CCBPageTreasureIllustrationsDetail.h"

#include "Conf/TreasureConfig.h"
#include "Data/PNTreasureGroupData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/TitleButtons.h"
#include "Units/CCBUnitHead.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/View.h"

namespace {
constexpr int kSampleSeries = 3;
}  // namespace

// The radio group starts with no container and no items; initTreasure supplies both once the grid
// exists.
CCBPageTreasureIllustrationsDetail::CCBPageTreasureIllustrationsDetail()
    : PageBase(kPageId), CCBNode_RadioGroup(nullptr, {}) {}

void CCBPageTreasureIllustrationsDetail::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
}

void CCBPageTreasureIllustrationsDetail::onCCBLoaded() {
    CellGrid::fillTallScreen(this, kHeaderBottom);
    configPageTitle(m_title.get(), kPageId);
    if (auto* title = m_title.get()) TitleButtons::hideHelp(title);
    // The grid takes the loaded layout here, so initTreasure has to come after loading.
    m_cells.adopt(this);
}

PageBase* CCBPageTreasureIllustrationsDetail::gallerySample() {
    auto* page = dynamic_cast<CCBPageTreasureIllustrationsDetail*>(View::toPage(kPageId));
    if (page) page->initTreasure(kSampleSeries);
    return page;
}

std::vector<int> CCBPageTreasureIllustrationsDetail::seriesTags(int series) {
    std::vector<int> tags;
    tags.reserve(kPerSeries);
    // Series 3 gives 3 * 100 + 2001 = 2301 for its first treasure and 2315 for its fifteenth. The
    // step of 100 leaves room between series, as only 15 tags are used.
    for (int i = 0; i < kPerSeries; ++i) tags.push_back(series * kSeriesStep + kFirstTag + i);
    return tags;
}

void CCBPageTreasureIllustrationsDetail::initTreasure(int series) {
    m_series = series;
    const std::vector<int> tags = seriesTags(series);
    // When the build fails the page stops here, with m_series already changed but no container set
    // or cells added.
    if (!m_cells.build(this, static_cast<int>(tags.size()), getPageTouchPriority(),
                       "CCBPageTreasureIllustrationsDetail"))
        return;
    // The container is set before the loop because addCell registers each cell with the radio
    // group; finish comes once every cell has been offered.
    setContainer(m_cells.getContainer());
    for (std::size_t i = 0; i < tags.size(); ++i) addCell(i, tags[i]);
    m_cells.finish();
}

void CCBPageTreasureIllustrationsDetail::addCell(std::size_t index, int tag) {
    const TreasureConfig* config = TreasureConfig::getByTag(tag);
    // A tag without configuration is logged and skipped. The index is the place in the series, so
    // the treasures after it keep their own cells.
    if (!config) return engine::logMissing(fmt::format("[CCBPageTreasureIllustrationsDetail] no treasure {}", tag));
    CCBUnitHead* head = CCBUnitHead::loadFromCCB();
    if (!head) return;
    head->addIcon(config->getIcon(), config->star);
    m_cells.addHead(head, index, tag, PNTreasureGroupData::getInstance()->haveTreasureUsed(config),
                    getPageTouchPriority());
    m_cells.addName(index, config->getName());
    // Registered unselected: the page opens with no treasure chosen.
    configRadioItem(tag, false);
}

void CCBPageTreasureIllustrationsDetail::itemSelector(engine::Node* node) {
    if (node) View::popup(kItemPopup, PageData(node->getTag()));
}
