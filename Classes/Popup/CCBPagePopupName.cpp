/*
 * Sends a new nickname to the server and takes it over locally after success. Confirm reads the
 * box, stops at an empty name with a prompt, and otherwise sends the request; changeNameCompleted
 * receives the answer and closes the popup.
 */
#include "Popup/CCBPagePopupName.h"

#include "Data/PNUserData.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPagePopupName::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nickNameBG", m_nickNameBG);
    bind("sureBtn", m_sureBtn);
}

void CCBPagePopupName::onCCBLoaded() {
    if (auto* sure = m_sureBtn.get()) {
        sure->config(Lang::btnConfirm(), this, &CCBPagePopupName::sureBtnSelector);
        sure->setTouchPriority(kPopupTouchPriority);
    }
    if (QxCCEditBox* box = PNCCBUtil::createInput(m_nickNameBG.get(), getLang("input"))) {
        box->setMaxLength(kLongestName);
        box->setTouchPriority(kPopupTouchPriority);
        box->setDelegate(this);
        m_box = box;
    }
    configPopupNode(this, getLang("name"));
}

std::string CCBPagePopupName::getName() const { return m_box ? m_box->getText() : std::string(); }

void CCBPagePopupName::sureBtnSelector(engine::Node*) {
    const std::string name = getName();
    if (name.empty()) return View::prompt(getLang("nameEmpty"));
    // The text in the box may change before the reply, and the name stored then must be the one
    // sent.
    m_sentName = name;
    Server::request("User_Self", "changeName", Server::requestData("name", name), this,
                    &CCBPagePopupName::changeNameCompleted);
}

void CCBPagePopupName::changeNameCompleted(int code, JsonView) {
    // Comes before the code check so the waiting state ends on failure too; the popup then stays
    // open for another try.
    View::waitingEnd();
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData::getInstance()->setName(m_sentName);
    // Another popup may be the current one by now, and then nothing is closed.
    if (PopupManager::getInstance()->getCurrentPopup() == this) closePopup();
}

PageBase* CCBPagePopupName::gallerySample() {
    return dynamic_cast<PageBase*>(PopupManager::getInstance()->open(kPageId));
}
