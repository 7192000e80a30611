#include "Pages/Cards/NirvanaSellItemRenderer.h"

#include <algorithm>

#include "Conf/ObjectConfig.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHeroStars.h"
#include "Units/CCBUnitListItemBG.h"
#include "engine/Label.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"

namespace {

/// Room between a fragment's name and its first star.
constexpr float kStarsGap = 4.f;

/// The template puts the stars where the widest hero name ends; a fragment's name is wider, so
/// the first star moves to just after the name, and a long row of stars shrinks to stay clear of
/// the check button.
void clearOfName(CCBListItem* row) {
    const engine::Label* name = row->getNameLabel();
    if (!name) return;
    const float left = name->getBoundingBox().maxX() + kStarsGap;
    const engine::Node* check = row->getSelectBtn();
    for (engine::Node* child : row->getChildren()) {
        auto* stars = dynamic_cast<CCBUnitHeroStars*>(child);
        if (!stars || stars->getValue() < 1) continue;
        const engine::Node* first = stars->getChildByTag(1);
        const engine::Node* last = stars->getChildByTag(std::min(stars->getValue(), CCBUnitHeroStars::kMaxStars));
        if (!first || !last) continue;
        const float from = first->getBoundingBox().minX();
        const float width = last->getBoundingBox().maxX() - from;
        float scale = stars->getScale();
        if (check && width > 0) scale = std::min(scale, (check->getBoundingBox().minX() - kStarsGap - left) / width);
        if (scale <= 0) continue;
        if (stars->getPositionX() + scale * from >= left && scale == stars->getScale()) continue;
        stars->setScale(scale);
        stars->setPositionX(left - scale * from);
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
