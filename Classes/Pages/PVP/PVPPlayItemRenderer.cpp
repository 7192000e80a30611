/*
 * Adds the duel button and the tap selectors to the row that renderPlayer draws, or does nothing
 * when it returns no row.
 */
#include "Pages/PVP/PVPPlayItemRenderer.h"

#include "List/CCBListItem.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kBundle = "420";
}  // namespace

void PVPPlayItemRenderer::renderItem() {
    CCBListItem* row = renderPlayer(kBundle);
    if (!row) return;
    row->addIconBtn(kButtonIcon, Lang::getString(kBundle, "list_btn"), getTouchPriorityInList());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
