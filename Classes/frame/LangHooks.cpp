#include "frame/LangHooks.h"

#include "Popup/CCBPagePopupTip.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PopupManager.h"
#include "net/GameSettings.h"
#include "net/Server.h"
#include "platform/DevicePlatform.h"

namespace {

/// Rides in the error box and tells the language service when the box leaves the screen,
/// whoever takes it away: its retry, another popup in its place, or logout.
class ErrorBoxWatch final : public engine::Node {
public:
    explicit ErrorBoxWatch(Lang* lang) : m_lang(lang) {}
    void onExit() override {
        if (Lang* lang = m_lang) {
            m_lang = nullptr;
            lang->errorBoxClosed();
        }
        Node::onExit();
    }

private:
    Lang* m_lang;  // the service lives until the process ends
};

/// The box the last failure opened, so that the retry closes that box and no other popup.
engine::WeakPtr<CCBPagePopupTip>& errorBox() {
    static auto& box = *new engine::WeakPtr<CCBPagePopupTip>;  // outlives the other statics
    return box;
}
}  // namespace

void LangHooks::install() {
    Lang::setDeviceLocale(DevicePlatform::getLanguage());
    Lang::setErrorBox({&LangHooks::openErrorBox, &LangHooks::closeErrorBox});
    Lang::setLinkWaiting([] { return Server::isBusy(); });
    Lang::setContentServer(GameSettings::get().contentServer);
}

void LangHooks::openErrorBox(Lang& lang) {
    CCBPagePopupTip* box = MessageBox::open("langError_title", "langError_text",
                                            {MessageBox::calling("langError_btn", &lang, &Lang::retryDownload)});
    errorBox() = box;
    if (!box) return lang.errorBoxClosed();  // nothing is shown, so nothing stands in the way of the next
    box->addChild(engine::makeWith<ErrorBoxWatch>(&lang));
    if (CCBUnitButton* close = box->getPopupCloseBtn()) close->setVisible(false);
}

void LangHooks::closeErrorBox() {
    CCBPagePopupTip* box = errorBox().get();
    errorBox() = nullptr;
    if (box && PopupManager::getInstance()->getCurrentPopup() == box) PopupManager::getInstance()->close();
}
