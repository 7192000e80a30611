/*
 * Offers a blessing in return and sends it on request. initTextLabel stores the friend's
 * parameters, discardBtnSelector sends them to the server, and the reply handler reads the
 * friend's id from the same stored copy, so m_params must stay unchanged while a request is under
 * way.
 */
#include "Popup/CCBPagePopupSocialBless.h"

#include "Data/FriendsModel.h"
#include "engine/MemberBinder.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPagePopupSocialBless::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("cultureBtn", m_cultureBtn);
    bind("discardBtn", m_discardBtn);
    bind("textLabel", m_textLabel);
}

void CCBPagePopupSocialBless::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (CCBUnitButton* close = m_cultureBtn.get()) {
        close->config(getLang("confirm"), this, &CCBPagePopupSocialBless::confirmBtnSelector);
        close->setTouchPriority(kPopupTouchPriority);
    }
    if (CCBUnitButton* send = m_discardBtn.get()) {
        send->config(getLang("cancel"), this, &CCBPagePopupSocialBless::discardBtnSelector);
        send->setTouchPriority(kPopupTouchPriority);
    }
    if (engine::Label* text = m_textLabel.get()) text->setString("");
}

void CCBPagePopupSocialBless::initTextLabel(int count, const Json::Value& params) {
    if (engine::Label* text = m_textLabel.get()) text->setString(getLangWithFormat("text", count));
    // Anything but an object becomes an empty object, so the later reads by member name always
    // have an object to work on.
    m_params = params.isObject() ? params : Json::Value(Json::objectValue);
}

void CCBPagePopupSocialBless::confirmBtnSelector(engine::Node*) { closePopup(); }

void CCBPagePopupSocialBless::discardBtnSelector(engine::Node*) {
    RequestParams params;
    const JsonView view(m_params);
    // Every stored member is sent, not just the id, and each goes out as a string.
    for (const std::string& key : view.memberNames()) params.set(key, view[key].asString());
    Server::request("Social", "bless", std::move(params), this, &CCBPagePopupSocialBless::server_blessHandler);
}

void CCBPagePopupSocialBless::server_blessHandler(int code, JsonView) {
    // On failure the box stays open with its parameters kept, so the blessing can be sent again.
    if (!Server::succeeded(code)) return View::error(code);
    // The reply's own data is not used; the model learns of the blessing only after the server has
    // accepted it.
    FriendsModel::getInstance()->giveBless(JsonView(m_params)["userId"].asString());
    View::prompt(getLang("secess"));
    closePopup();
}

PageBase* CCBPagePopupSocialBless::gallerySample() {
    auto* popup = dynamic_cast<CCBPagePopupSocialBless*>(PopupManager::getInstance()->open(kPageId));
    if (!popup) return nullptr;
    Json::Value params(Json::objectValue);
    params["userId"] = "90001";
    params["type"] = "1";
    popup->initTextLabel(4, params);
    return popup;
}
