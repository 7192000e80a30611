/*
 * Finds heroes with a filled treasure slot and opens the message box that asks what to do about
 * them. A caller tests its heroes with `firstWearing`, then passes the one found to `show` with
 * the action to run if the player goes on. `show` returns at once; the choice arrives later
 * through one of the two button callbacks.
 */
#include "Units/TreasureWarning.h"

#include <algorithm>

#include "Popup/CCBPagePopupTip.h"
#include "frame/MessageBox.h"
#include "frame/PopupBase.h"
#include "frame/View.h"

bool TreasureWarning::wearsTreasure(const PNHeroDescInfo* hero) {
    if (!hero) return false;
    // A slot holding 0 is empty; {0, 0, 57} counts as wearing.
    return std::any_of(hero->treasureGroup.begin(), hero->treasureGroup.end(), [](int eId) { return eId != 0; });
}

PNHeroDescInfo* TreasureWarning::firstWearing(const std::vector<PNHeroDescInfo*>& heroes) {
    auto it = std::find_if(heroes.begin(), heroes.end(), [](const PNHeroDescInfo* h) { return wearsTreasure(h); });
    return it == heroes.end() ? nullptr : *it;
}

CCBPagePopupTip* TreasureWarning::show(const PNHeroDescInfo* hero, int treasurePage, engine::Callback<> goOn) {
    CCBPagePopupTip* box = MessageBox::open(kTitle, kText);
    if (!box) return nullptr;
    // The hero goes by id: the store may replace its record while the treasure page is shown.
    const int hId = hero ? hero->hId : 0;
    // The callback captures only the box and plain numbers, and a null hero travels as id 0.
    box->addBtn(box->getLang(kToTreasures), CCNode_Selector::Selector(box, [box, treasurePage, hId](engine::Node*) {
                    box->closePopup();
                    View::toPage(treasurePage, PageData(hId));
                }));
    box->addBtn(box->getLang(kGoOn), CCNode_Selector::Selector(box, [box, goOn = std::move(goOn)](engine::Node*) {
                    box->closePopup();
                    goOn();
                }));
    return box;
}
