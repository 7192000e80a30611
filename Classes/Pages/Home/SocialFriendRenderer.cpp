/*
 * Draws a linked player on the shared user row.
 */
#include "Pages/Home/SocialFriendRenderer.h"

#include "List/CCBListItem.h"
#include "frame/Lang.h"

void SocialFriendRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    const JsonView record = getJsonValue();
    renderUserItem(record);
    // A record without the field gets no power line, rather than a formatted number.
    if (record.has("fightPower"))
        row->addDesc(Lang::format(Lang::getString(kBundle, "list_power"), record["fightPower"].asInt()));
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
