#include "Pages/Cards/NirvanaSellItemRenderer.h"

#include "Conf/ObjectConfig.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHeroStars.h"
#include "Units/CCBUnitListItemBG.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"

namespace {

/// The row template centres its first star on the end of the widest name; a fragment's name is
/// that wide, so the stars move on by half a star.
constexpr float kStarsShift = 14.f;

void clearOfName(CCBListItem* row) {
    const float x = CCBListItem::stub()->getSignLeft().x + kStarsShift;
    for (engine::Node* child : row->getChildren()) {
        if (dynamic_cast<CCBUnitHeroStars*>(child)) child->setPositionX(x);
    }
}

}  // namespace

void NirvanaSellItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    const int tag = getTag();
    const int grade = gradeOf(tag);
    row->addBG(false);
    row->setData(PageData(tag));
    row->addSelectBtn();
    if (auto* check = row->getSelectBtn()) check->configTouchTest(row->getBG());
    row->addIcon(FileUtil::itemIcon(tag), grade);
    if (const ObjectConfig* config = ObjectConfig::getByTag(tag)) row->addName(config->getName());
    row->addStars(grade);
    clearOfName(row);
    row->addDesc(Lang::getStringWithFormat(kPriceBundle, kPriceKey, PNUserData::getInstance()->getPatchDrug(tag)));
    // The states first: a check button reports every change, and a drawn row is no tap.
    row->setSelected(getSelected());
    if (auto* ground = row->getBG()) ground->setSelected(getSelected());
    row->setLocked(getLocked());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}

NirvanaSellItemRenderer* nirvanaSellRendererOf(engine::Node* node) {
    auto* row = dynamic_cast<CCBListItem*>(node);
    return row ? dynamic_cast<NirvanaSellItemRenderer*>(row->getRenderer()) : nullptr;
}
