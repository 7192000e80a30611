/*
 * Draws the stamina reward row from the common list row, choosing a button with a turning shine, a
 * text or a lock by the state set at creation. Whatever the state adds is then raised together,
 * because the row is placed in a slot as high as a stage row.
 */
#include "Pages/PVE/PVEPowerItemRenderer.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kBundle = "310";
constexpr const char* kStageGround = "p30_pve/bg_list_item_pve.png";
}  // namespace

// Measures the stage ground picture itself, so the slot follows the artwork; a new sprite is made
// on each call.
float PVEPowerItemRenderer::slotHeight() { return engine::Sprite::create(kStageGround)->getContentSize().height; }

void PVEPowerItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    row->setSelector(getSelector());
    row->addBG(true);
    row->addIcon(kIcon);
    row->addName(Lang::getString(kBundle, "list_getPeach"));
    row->addDesc(Lang::getString(kBundle, "list_desc"));
    switch (m_state) {
        case PowerRewardState::ready: {
            row->addBtn(Lang::getString(kBundle, "list_btn"));
            engine::Sprite* shine = engine::Sprite::create(kShine);
            shine->setScale(kShineScale);
            if (CCBUnitHead* icon = row->getIcon()) shine->setPosition(icon->getPosition());
            // RotateBy is relative, so repeating 180 degrees per half second gives a steady full
            // turn each second without a jump back.
            shine->runAction(engine::RepeatForever::create(engine::RotateBy::create(kShineSeconds, 180)));
            row->addChild(shine, 2, kShineTag);
            break;
        }
        case PowerRewardState::taken:
            row->addState(Lang::getString(kBundle, "list_state"));
            break;
        case PowerRewardState::notEarned:
            row->addSelectBtn();
            row->setSelected(false);
            row->setLocked(true);
            if (CCBUnitCheckButton* check = row->getSelectBtn()) check->setVisible(false);
            break;
    }
    // The common row is lower than the stage rows' slots: it stands at the top of its slot.
    const float lift = slotHeight() - row->getContentSize().height;
    // This has to follow the switch, so that the button, shine, text or lock moves with the rest.
    // With a slot of 120 and a row of 90, each child goes up by 30; a row as high as its slot
    // stays put.
    if (lift > 0) {
        for (engine::Node* child : row->getChildren()) child->setPositionY(child->getPosition().y + lift);
    }
}
