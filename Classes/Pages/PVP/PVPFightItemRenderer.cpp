/*
 * Completes an arena ladder row: renderPlayer draws the shared part, then the points are added
 * and, for an opponent, the fight button. The squelch flag of the player's info chooses the "fight
 * back" caption and also adds the animated marker above the button's centre. The player's own row
 * gets no button, but its selectors are set like the others'.
 */
#include "Pages/PVP/PVPFightItemRenderer.h"

#include "List/CCBListItem.h"
#include "List/CCBListItemStub.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kBundle = "410";
constexpr const char* kDot = "p01_common/onePoint.png";
}  // namespace

void PVPFightItemRenderer::renderItem() {
    CCBListItem* row = renderPlayer(kBundle);
    if (!row) return;
    const PNJingjiInfo* info = getInfo();
    row->addPlus(Lang::getStringWithFormat(kBundle, "list_point", info->point));
    if (!info->isSelf) {
        const char* caption = info->squelch ? "list_btn_fight_back" : "list_btn_fight";
        row->addIconBtn(kButtonIcon, Lang::getString(kBundle, caption), getTouchPriorityInList());
        if (info->squelch) addMarker();
    }
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}

void PVPFightItemRenderer::addMarker() {
    CCBListItem* row = getItem();
    engine::Sprite* marker = engine::Sprite::create(kDot);
    marker->setTag(kMarkerTag);
    const engine::Vec2 at = CCBListItem::getStub()->getBtnCenter();
    marker->setPosition(at.x, at.y + kMarkerRise);
    row->addChild(marker, 4);
    engine::Animation* animation = engine::Animation::create();
    // Frame names count from 1, pvp_btn1.png to pvp_btn5.png; at 0.1 s each, one round takes 0.5
    // s.
    for (int i = 1; i <= kMarkerFrames; ++i) animation->addSpriteFrameWithName(Lang::format(kMarkerFrame, i));
    animation->setDelayPerUnit(kMarkerDelay);
    // Without an animate action the marker is still shown, just motionless.
    if (engine::Animate* play = engine::Animate::create(animation))
        marker->runAction(engine::RepeatForever::create(play));
}
