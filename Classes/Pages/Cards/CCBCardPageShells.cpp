#include "Pages/Cards/CCBCardPageShells.h"

#include "List/CCBListItem.h"
#include "Panels/CCBMenuPanel.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/View.h"

void CCBPageCards::onCCBLoaded() {
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kArenaPage);
}

void CCBPageCardsHeroDetail::onCCBLoaded() {
    // On a tall screen its panel reaches from the information bar to the menu bar, the title at its
    // top and the card in its middle.
    CCBPage_ScrollList::spreadOverTallScreen(this);
}
