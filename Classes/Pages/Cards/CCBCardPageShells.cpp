#include "Pages/Cards/CCBCardPageShells.h"

#include "Panels/CCBMenuPanel.h"
#include "frame/View.h"

void CCBPageCards::onCCBLoaded() {
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kArenaPage);
}
