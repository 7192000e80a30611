#include "frame/LangHooks.h"

#include "Popup/CCBPagePopupTip.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "net/GameSettings.h"
#include "net/Server.h"
#include "platform/DevicePlatform.h"

namespace {
/// The box the last failure opened, so that the retry closes that box and no other popup.
engine::WeakPtr<CCBPagePopupTip>& errorBox() {
    static auto& box = *new engine::WeakPtr<CCBPagePopupTip>;  // outlives the other statics
    return box;
}
}  // namespace

void LangHooks::install() {
    Lang::setDeviceLocale(DevicePlatform::getLanguage());
    Lang::setErrorBox({&LangHooks::openErrorBox, &LangHooks::closeErrorBox, &LangHooks::errorBoxShown});
    Lang::setLinkWaiting([] { return Server::isBusy(); });
    Lang::setContentServer(GameSettings::get().contentServer);
}

void LangHooks::openErrorBox(Lang& lang) {
    auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->open(kMessageBox));
    errorBox() = box;
    if (!box) return;
    box->addTextWithKey("langError_title", "langError_text");
    box->addBtnWithKey("langError_btn", &lang, &Lang::retryDownload);
    if (CCBUnitButton* close = box->getPopupCloseBtn()) close->setVisible(false);
}

bool LangHooks::errorBoxShown() {
    CCBPagePopupTip* box = errorBox().get();
    return box && PopupManager::getInstance()->getCurrentPopup() == box;
}

void LangHooks::closeErrorBox() {
    CCBPagePopupTip* box = errorBox().get();
    errorBox() = nullptr;
    if (box && PopupManager::getInstance()->getCurrentPopup() == box) PopupManager::getInstance()->close();
}
