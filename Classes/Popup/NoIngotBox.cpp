/*
 * Compares the player's gold with a price; holding exactly the price counts as enough.
 */
#include "Popup/NoIngotBox.h"

#include "Data/PNUserData.h"
#include "frame/MessageBox.h"

CCBPagePopupTip* NoIngotBox::open() { return MessageBox::openNoGold(kTopUpPage); }

bool NoIngotBox::shortOf(double price) {
    if (PNUserData::getInstance()->getgold() >= price) return false;
    open();
    return true;
}
