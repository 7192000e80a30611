/*
 * Draws one bag row: renderItem takes the list's row, if there is one, and hands it with the id
 * and both selectors to the static fill, which does the drawing. Since fill uses no renderer
 * state, other code can draw the same row on a CCBListItem it already has.
 */
#include "Pages/Home/BagPropItemRenderer.h"

#include "Conf/ObjectConfig.h"
#include "Data/PNBagData.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeBag.h"
#include "Units/CCBUnitHead.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"

namespace {
constexpr int kNirvanaFirst = 8001;
constexpr int kNirvanaLast = 8999;
constexpr int kNirvanaBase = 8000;
constexpr int kPaperFirst = 2199;
constexpr int kPaperLast = 2599;
constexpr int kPaperBase = 2099;
constexpr int kRimStep = 100;
constexpr int kPurpleRim = 4;
constexpr int kGoldRim = 5;
}  // namespace

// The id ranges are tried before the tables, and integer division drops the rest: 8250 gives (8250
// - 8000) / 100 = 2, 2199 gives 1 and 2599 gives 5. An id without a record gets 0.
int BagPropItemRenderer::rimOf(int id) {
    if (id >= kNirvanaFirst && id <= kNirvanaLast) return (id - kNirvanaBase) / kRimStep;
    if (id >= kPaperFirst && id <= kPaperLast) return (id - kPaperBase) / kRimStep;
    if (id == ObjectConfig::getPurpleSpirite()) return kPurpleRim;
    if (id == ObjectConfig::getGoldSpirite()) return kGoldRim;
    const ObjectConfig* record = ObjectConfig::getByTag(id);
    return record ? record->star : 0;
}

// A language entry for the id wins over the table's name; an id found in neither gives an empty
// string.
std::string BagPropItemRenderer::nameOf(int id) {
    if (Lang::hasString(std::to_string(id), "name")) return Lang::getName(id);
    const ObjectConfig* record = ObjectConfig::getByTag(id);
    return record ? record->getName() : std::string();
}

void BagPropItemRenderer::fill(CCBListItem* row, int id, const Selector& use, const Selector& icon) {
    row->setTag(id);
    row->addBG(false);
    // An id the bag does not hold is still drawn, only without row data.
    if (PNBagInfo* held = PNBagData::getInstance()->getBagInfoByID(id)) {
        row->setData(PageData(engine::RefPtr<PNBagInfo>(held)));
    }
    row->addIcon(FileUtil::itemIcon(id), rimOf(id));
    if (CCBUnitHead* head = row->getIcon()) head->addCountIcon(CCBPageHomeBag::heldCount(id));
    row->addName(nameOf(id));
    row->addBtn(Lang::btnUse(), row->getTouchPriorityInList());
    row->setSelectorWithIcon(use, icon);
}

void BagPropItemRenderer::renderItem() {
    if (CCBListItem* row = getItem()) fill(row, m_id, getSelector(), getIconSelector());
}
