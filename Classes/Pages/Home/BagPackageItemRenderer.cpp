/*
 * Draws a bag package as a list row with picture, count, name and open button, and gives the row
 * its id as request data.
 */
#include "Pages/Home/BagPackageItemRenderer.h"

#include <json/value.h>

#include "List/CCBListItem.h"
#include "Units/CCBUnitHead.h"
#include "frame/Lang.h"

void BagPackageItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    Json::Value request;
    // The id is stored as a string, not as a JSON number.
    request["confId"] = std::to_string(m_id);
    row->setData(PageData(request));
    row->addBG(false);
    row->addIcon(kPicture, 0);
    if (CCBUnitHead* head = row->getIcon()) head->addCountIcon(m_count);
    row->addName(Lang::getName(m_id));
    row->addBtn(Lang::btnOpen(), row->getTouchPriorityInList());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
