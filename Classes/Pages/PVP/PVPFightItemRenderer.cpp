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

PVPFightItemRenderer* PVPFightItemRenderer::create(PNJingjiInfo* info) {
    auto* r = engine::makeWith<PVPFightItemRenderer>();
    r->setInfo(info);
    return r;
}

void PVPFightItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    const PNJingjiInfo* info = m_info.get();
    if (!row || !info) return;
    row->addBG(false);
    row->setData(PageData(info->userId));
    row->addIconUser(info->pic, info->level);
    row->addName(info->name);
    row->addDesc(Lang::getStringWithFormat(kBundle, "list_rank", info->rankId));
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
    const engine::Vec2 at = CCBListItem::stub()->getBtnCenter();
    marker->setPosition(at.x, at.y + kMarkerRise);
    row->addChild(marker, 4);
    engine::Animation* animation = engine::Animation::create();
    for (int i = 1; i <= kMarkerFrames; ++i) animation->addSpriteFrameWithName(Lang::format(kMarkerFrame, i));
    animation->setDelayPerUnit(kMarkerDelay);
    if (engine::Animate* play = engine::Animate::create(animation))
        marker->runAction(engine::RepeatForever::create(play));
}
