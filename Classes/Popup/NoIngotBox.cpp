#include "Popup/NoIngotBox.h"

#include "Data/PNUserData.h"
#include "Popup/CCBPagePopupTip.h"
#include "frame/PopupManager.h"

CCBPagePopupTip* NoIngotBox::open() {
    auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->open(kMessageBox));
    if (!box) return nullptr;
    if (PNUserData::getInstance()->getFirstPay()) {
        box->addTextWithKey("no_gold_title", "no_gold_text");
        box->addPageBtnWithKey("no_gold_page", kTopUpPage);
    } else {
        box->buyBtnSelector(kTopUpPage);
    }
    return box;
}

bool NoIngotBox::shortOf(double price) {
    if (PNUserData::getInstance()->getgold() >= price) return false;
    open();
    return true;
}
