/*
 * Fills the lines that arena player rows share and returns the row, so a derived renderer can stop
 * on null or go on adding its own parts.
 */
#include "Pages/PVP/ArenaPlayerItemRenderer.h"

#include "List/CCBListItem.h"
#include "frame/Lang.h"

CCBListItem* ArenaPlayerItemRenderer::renderPlayer(const char* bundle) {
    CCBListItem* row = getItem();
    const PNJingjiInfo* info = m_info.get();
    if (!row || !info) return nullptr;
    row->addBG(false);
    row->setData(PageData(info->userId));
    row->addIconUser(info->pic, info->level);
    row->addName(info->name);
    row->addDesc(Lang::getStringWithFormat(bundle, "list_rank", info->rankId));
    return row;
}
