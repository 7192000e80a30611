/*
 * Implements what pages share: the back key and the refresh after the game returns to the
 * foreground. userInfoReload sends two requests, whose replies arrive separately in reloadPower
 * and reloadVigour and update the shared user data.
 */
#include "frame/PageBase.h"

#include "Data/PNUserData.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kNetReload = "netReload";
constexpr const char* kRecoverModule = "User_Self";
constexpr const char* kRecoverAction = "getAutoRecoverData";
constexpr const char* kPowerType = "1";
constexpr const char* kVigourType = "2";
}  // namespace

PageBase::PageBase(int pageTag) : m_pageTag(pageTag) { setKeypadEnabled(true); }

// An open popup that is not this page makes it return false without asking onKeyBack, so a covered
// page never acts on the key.
bool PageBase::keyBackClicked() {
    const PopupManager* popups = PopupManager::getInstance();
    if (popups->getHasPopup() && popups->getCurrentPopup() != this) return false;
    return onKeyBack();
}

PageBase::~PageBase() { engine::logInfo("[PageBase::~PageBase] {}", m_pageTag); }

void PageBase::userInfoReload() {
    // Nothing is requested or posted until the flag, shared by all pages, is set.
    if (!tryToReload) return;
    Server::request(kRecoverModule, kRecoverAction, {{"type", kPowerType}}, this, &PageBase::reloadPower);
    Server::request(kRecoverModule, kRecoverAction, {{"type", kVigourType}}, this, &PageBase::reloadVigour);
    // Pages reload their own data at once; the regained power and vigour follow with the replies.
    engine::NotificationCenter::get().post(kNetReload);
}

void PageBase::reloadPower(int code, JsonView reply) {
    // A failed reply shows the error and leaves the stored power as it was.
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData::getInstance()->parsePowerInfo(reply["powerInfo"]);
}

void PageBase::reloadVigour(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData::getInstance()->parseVigourInfo(reply["vigorInfo"]);
}
