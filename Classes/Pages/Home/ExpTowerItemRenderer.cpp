/*
 * Fills one PVE list row from a tower configuration, in one of two forms chosen by mapForm(): with
 * rewards, attempt count and sweep button, or as a map gate with a head picture instead. The level
 * and the entry flag then decide whether the row can be entered or is locked. Both buttons pass
 * the list item, not themselves, to the page's selectors, so the page can read the gate from the
 * item's tag.
 */
#include "Pages/Home/ExpTowerItemRenderer.h"

#include "Conf/ObjectConfig.h"
#include "Data/PNUserData.h"
#include "List/CCBListItemPVE.h"
#include "Pages/Home/TowerListItemRenderer.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/UnitRecord.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kBundle = "191";
constexpr const char* kMapBundle = "192";
constexpr const char* kGround = "p30_pve/bg_list_item_pve.png";
constexpr const char* kHeadPicture = "p10_home/home_btn_190.png";
}  // namespace

// Measures the row's ground picture by loading it; the gate list uses the result to space its
// rows.
float ExpTowerItemRenderer::rowHeight() { return engine::Sprite::create(kGround)->getContentSize().height; }

CCBListItem* ExpTowerItemRenderer::createItem() { return CCBListItemPVE::loadFromCCB(); }

// Ids laid out in steps from kRimBase carry their rim in the number: kRimBase + 2 * kRimStep gives
// rim 2. For a result outside 0 to kTopRim the object's star counts, and an id without a record
// gets 0.
int ExpTowerItemRenderer::rewardRim(int id) {
    const int rim = (id - kRimBase) / kRimStep;
    if (rim >= 0 && rim <= kTopRim) return rim;
    const ObjectConfig* record = UnitRecord::of(id);
    return record ? record->star : 0;
}

void ExpTowerItemRenderer::renderItem() {
    auto* row = dynamic_cast<CCBListItemPVE*>(getItem());
    if (!row || !m_config) return;
    addTowerItem(row, *m_config);
}

// Walks over all reward places, not just the rewards, so that every head is settled: with two
// rewards the first two heads get icons and the others the empty look. The map form hides them
// all.
void ExpTowerItemRenderer::showRewards(CCBListItemPVE* row, const ExpTowerConfig& config) const {
    for (int i = 0; i < CCBListItemPVE::kRewards; ++i) {
        CCBUnitHead* head = row->getRewardHead(i);
        if (!head) continue;
        if (mapForm()) {
            head->setVisible(false);
        } else if (i < static_cast<int>(config.rewardItems.size())) {
            const int id = config.rewardItems[static_cast<std::size_t>(i)];
            head->addIcon(id, rewardRim(id));
        } else {
            head->addIconNone();
        }
    }
}

// Must run once per row, since it shifts the place and the name from where they currently stand; a
// second call would shift them again.
void ExpTowerItemRenderer::addMapHead(CCBListItemPVE* row) const {
    engine::Node* place = row->getChildByTag(CCBListItemPVE::kHiddenTag);
    if (!place) return;
    place->setVisible(true);
    place->setPositionX(place->getPositionX() + TowerListItemRenderer::kNameShift);
    if (engine::Label* name = row->getStageNameLabel())
        name->setPositionX(name->getPositionX() + TowerListItemRenderer::kNameShift);
    CCBUnitHead* head = CCBUnitHead::create();
    if (!head) return;
    head->addIcon(kHeadPicture, 0);
    // The place has already moved, so the shift is taken off again: from 100 with a shift of 30 it
    // stands at 130, and the head is set from 100.
    head->setPosition(place->getPositionX() - TowerListItemRenderer::kNameShift + TowerListItemRenderer::kHeadDx,
                      place->getPositionY() + TowerListItemRenderer::kHeadDy);
    row->addChild(head);
}

void ExpTowerItemRenderer::addTowerItem(CCBListItemPVE* row, ExpTowerConfig& config) {
    showRewards(row, config);
    for (int i = 0; i < kHiddenTags; ++i)
        if (engine::Node* n = row->getChildByTag(kFirstHiddenTag + i)) n->setVisible(false);
    // Row and renderer both carry the id, because the selectors are called with the row.
    row->setTag(config.confId);
    setTag(config.confId);
    // Comes after the loop that hides nodes, so that the place it makes visible stays visible.
    if (mapForm()) addMapHead(row);
    if (engine::Label* name = row->getStageNameLabel()) {
        name->setString(mapForm() ? Lang::getStringWithBundleFormat("name", "tower%d", config.confId)
                                  : Lang::getStringWithKeyFormat(kBundle, "tower_%d", config.confId));
    }
    if (engine::Label* exp = row->getExpLabel())
        exp->setString(Lang::format(Lang::getString(kBundle, "addExp"), config.exp));
    if (engine::Label* cash = row->getCoinLabel())
        cash->setString(Lang::format(Lang::getString(kBundle, "addCash"), config.cash));
    if (engine::Label* times = row->getTimesLabel(); times && !mapForm()) {
        times->setVisible(true);
        times->setString(Lang::format(Lang::getString(kBundle, "limit_time"), config.nowNumber, config.maxNumber));
    }
    CCBUnitButton* enter = row->getEnterBtn();
    CCBUnitButton* ten = row->getTenBtn();
    // 3 of 3 is used up, 2 of 3 is not.
    const bool usedUp = config.nowNumber >= config.maxNumber;
    if (enter) {
        enter->setTouchPriority(getTouchPriorityInList());
        if (engine::Node* ground = row->getChildByTag(CCBListItemPVE::kGroundTag)) enter->configTouchTest(ground);
    }
    bool locked = false;
    // The level is tested first and outweighs the entry flag: at level 20 a tower needing 30 is
    // locked and says so, even when the flag is set. A row closed by the flag alone is locked
    // without a text.
    if (PNUserData::getInstance()->getLv() < config.userLevel) {
        if (enter) enter->setVisible(false);
        row->addState(Lang::format(Lang::getString(kBundle, "open_tip"), config.userLevel));
        if (engine::Label* state = row->getStateLabel()) state->setPositionY(state->getPositionY() - kLevelStateDrop);
        locked = true;
    } else if (config.isCanEnter) {
        if (enter) enter->setVisible(true);
        // The sweep needs a VIP level above kTenSweepVip, not equal to it, and at least one
        // attempt already counted.
        if (ten)
            ten->setVisible(!mapForm() && PNUserData::getInstance()->getVipLevel() > kTenSweepVip &&
                            config.nowNumber > 0);
        // Only a map gate closes when used up; in the other form the enter button stays and offers
        // a reset.
        if (mapForm() && usedUp) {
            if (enter) enter->setVisible(false);
            row->addState(Lang::getString(kMapBundle, "pass"));
            if (ten) ten->setVisible(false);
        }
    } else {
        if (enter) enter->setVisible(false);
        locked = true;
    }
    if (locked) {
        if (ten) ten->setVisible(false);
        row->addSelectBtn();
        row->setSelected(false);
        row->setLocked(true);
        // The lock stands where the check mark is; the mark would hide it.
        if (CCBUnitCheckButton* check = row->getSelectBtn()) check->setVisible(false);
    }
    if (enter) {
        enter->setEndTouchWhenScroll(true);
        enter->setSelectorSender(row);
        // With attempts left both forms read "enter"; at 3 of 3 a map gate takes "pass" and the
        // other form "reset".
        const char* key = !usedUp ? "enter" : (mapForm() ? "pass" : "reset");
        enter->config(Lang::getString(kBundle, key), Selector(this, &ExpTowerItemRenderer::enterBtnSelector));
    }
    if (ten) {
        // The enter button answers anywhere on the row: the sweep button stands over it and goes first.
        ten->setTouchPriority(getTouchPriorityInList() - 1);
        ten->setEndTouchWhenScroll(true);
        ten->setSelectorSender(row);
        ten->config(kTenCaption, Selector(this, &ExpTowerItemRenderer::tenBtnSelector));
    }
}

void ExpTowerItemRenderer::enterBtnSelector(engine::Node*) {
    // The selector may lead the page to clear its list; this reference keeps the renderer alive
    // until the call has returned.
    engine::RefPtr<ExpTowerItemRenderer> keep(this);
    invokeSelector(getItem());
}

void ExpTowerItemRenderer::tenBtnSelector(engine::Node*) {
    engine::RefPtr<ExpTowerItemRenderer> keep(this);
    // Goes through a selector of its own, so the page can tell a sweep from a plain entry though
    // both pass the same item.
    invokeSelector(m_tenBtnSelector, getItem());
}
