#include "Pages/PVP/PVPPlayItemRenderer.h"

#include "List/CCBListItem.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kBundle = "420";
}  // namespace

PVPPlayItemRenderer* PVPPlayItemRenderer::create(PNJingjiInfo* info) {
    auto* r = engine::makeWith<PVPPlayItemRenderer>();
    r->setInfo(info);
    return r;
}

void PVPPlayItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    const PNJingjiInfo* info = m_info.get();
    if (!row || !info) return;
    row->addBG(false);
    row->setData(PageData(info->userId));
    row->addIconUser(info->pic, info->level);
    row->addName(info->name);
    row->addDesc(Lang::getStringWithFormat(kBundle, "list_rank", info->rankId));
    row->addIconBtn(kButtonIcon, Lang::getString(kBundle, "list_btn"), getTouchPriorityInList());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
