/*
 * Opens one shared popup through PopupManager and fills it by text keys; the filling forms build
 * on the bare open and return null when it gives no box.
 */
#include "frame/MessageBox.h"

#include "Data/PNUserData.h"
#include "Popup/CCBPagePopupTip.h"
#include "frame/PopupManager.h"

CCBPagePopupTip* MessageBox::open() {
    return dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->open(kPopupId));
}

CCBPagePopupTip* MessageBox::open(const std::string& titleKey, const std::string& textKey,
                                  std::initializer_list<Button> buttons) {
    CCBPagePopupTip* box = open();
    if (!box) return nullptr;
    box->addTextWithKey(titleKey, textKey);
    for (const Button& button : buttons) {
        // Page 0 marks a button made by calling, which runs its handler; another number leads to
        // that page.
        if (button.pageId != 0)
            box->addPageBtnWithKey(button.captionKey, button.pageId);
        else
            box->addBtnWithKey(button.captionKey, button.selector);
    }
    return box;
}

CCBPagePopupTip* MessageBox::openNoGold(int topUpPage) {
    if (PNUserData::getInstance()->getFirstPay())
        return open("no_gold_title", "no_gold_text", {toPage("no_gold_page", topUpPage)});
    CCBPagePopupTip* box = open();
    if (box) box->buyBtnSelector(topUpPage);
    return box;
}
