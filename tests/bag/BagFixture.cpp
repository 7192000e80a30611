/*
 * Reads the count on a list row's head, giving -1 if the row, head or badge is missing or the
 * badge is hidden.
 */
#include "BagFixture.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CCBUnitHead.h"

int BagFixture::badgeOf(CCBListItem* row) {
    CCBUnitHead* head = row ? row->getIcon() : nullptr;
    CCBUnitCountIcon* badge = head ? head->getCountIcon() : nullptr;
    return badge && badge->isVisible() ? badge->getCount() : -1;
}
