/*
 * Sends the player's typed message to the server. Loading the layout replaces the placeholder
 * field with a real edit box and wires the two buttons; send checks the text and issues the
 * request, whose answer arrives in feedbackCompleted.
 */
#include "Popup/CCBPagePopupFeedback.h"

#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPagePopupFeedback::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("contentInputBG", m_contentInputBG);
    bind("sureBtn", m_sureBtn);
    bind("cancelBtn", m_cancelBtn);
}

void CCBPagePopupFeedback::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (QxCCEditBox* box = PNCCBUtil::createInput(m_contentInputBG.get(), getLang("name"))) {
        box->setFontColor(engine::Color3B::white());
        box->setTouchPriority(kPopupTouchPriority);
        m_box = box;
    }
    // Hidden after createInput has used it as the model for the edit box.
    if (auto* bg = m_contentInputBG.get()) bg->setVisible(false);
    if (auto* sure = m_sureBtn.get()) {
        sure->config(getLang("btn_send"), this, &CCBPagePopupFeedback::sureBtnSelelctor);
        sure->setTouchPriority(kPopupTouchPriority);
    }
    if (auto* cancel = m_cancelBtn.get()) {
        cancel->config(Lang::btnCancel(), this, &CCBPagePopupFeedback::cancelBtnSelector);
        cancel->setTouchPriority(kPopupTouchPriority);
    }
}

void CCBPagePopupFeedback::sureBtnSelelctor(engine::Node*) {
    const std::string text = m_box ? m_box->getText() : std::string();
    // Stops an empty message before it reaches the server; a text of spaces alone passes this
    // test.
    if (text.empty()) return View::prompt(getLang("input"));
    Server::request("Message_Feedback", "send", Server::requestData("content", text), this,
                    &CCBPagePopupFeedback::feedbackCompleted);
}

void CCBPagePopupFeedback::cancelBtnSelector(engine::Node*) {
    // Closes the popup just when it is the current one, so a press cannot act while another popup
    // lies above it.
    if (PopupManager::getInstance()->getCurrentPopup() == this) closePopup();
}

void CCBPagePopupFeedback::feedbackCompleted(int code, JsonView) {
    // A failed send leaves the text in the field, so the player can try again without typing it
    // anew.
    if (!Server::succeeded(code)) return View::error(code);
    View::prompt(getLang("sendComplete"));
    if (auto* box = m_box.get()) box->setText("");
}

PageBase* CCBPagePopupFeedback::gallerySample() {
    return dynamic_cast<PageBase*>(PopupManager::getInstance()->open(kPageId));
}
