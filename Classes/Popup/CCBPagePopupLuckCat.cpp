/*
 * Shows the outcome of one use and books it: prepare takes the reply, fills three labels and
 * changes the player's gold, and confirm closes the popup. The use number stored by prepare
 * decides at confirm whether the page behind is left too.
 */
#include "Popup/CCBPagePopupLuckCat.h"

#include <string_view>

#include "Data/PNUserData.h"
#include "engine/MemberBinder.h"
#include "frame/JsonView.h"
#include "frame/Lang.h"
#include "frame/View.h"

void CCBPagePopupLuckCat::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("orignalGold", m_orignalGold);
    bind("currentGold", m_currentGold);
    bind("getGold", m_getGold);
    bind("insure", m_insure);
}

engine::Label* CCBPagePopupLuckCat::label(const char* member) const {
    // The view makes the comparisons below go by characters, not by pointer; member must not be
    // null, and an unknown name gives null.
    const std::string_view name(member);
    if (name == "orignalGold") return m_orignalGold.get();
    if (name == "currentGold") return m_currentGold.get();
    if (name == "getGold") return m_getGold.get();
    return nullptr;
}

void CCBPagePopupLuckCat::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (CCBUnitButton* insure = m_insure.get()) {
        insure->config(Lang::btnConfirm(), this, &CCBPagePopupLuckCat::insureBtnSelector);
        insure->setTouchPriority(kPopupTouchPriority);
    }
    // Without the close button the player leaves through confirm, where the last use is handled.
    if (CCBUnitButton* close = getPopupCloseBtn()) close->setVisible(false);
}

void CCBPagePopupLuckCat::prepare(const PageData& data) {
    PopupBase::prepare(data);
    const Json::Value* value = data.get<Json::Value>();
    if (!value) return;
    const JsonView reply(*value);
    // A reply without the key keeps the old number, 0 at first, which does not match kLastUse.
    if (reply.has("nowNumber")) m_number = reply["nowNumber"].asInt();
    JsonView delta = reply["delta"];
    const bool paid = delta.has("delMcash");
    const bool gained = delta.has("addMcash");
    const int cost = delta["delMcash"].asInt();
    const int gain = delta["addMcash"].asInt();
    if (paid) {
        if (engine::Label* l = m_orignalGold.get()) l->setString(Lang::format("%d", -cost));
    }
    if (gained) {
        if (engine::Label* l = m_currentGold.get()) l->setString(Lang::format("%d", gain));
    }
    // Both terms are signed changes; a term of 0 still lets the other count.
    if (paid && gained) {
        // A cost of -100 and a gain of 160 show as 100 and 160, and 60 here. The same 60 is added
        // to the purse on each call, so pass a reply only once.
        if (engine::Label* l = m_getGold.get()) l->setString(Lang::format("%d", gain + cost));
        PNUserData* user = PNUserData::getInstance();
        user->addGold(gain + cost);
    }
}

void CCBPagePopupLuckCat::insureBtnSelector(engine::Node*) {
    // Keeps the popup alive past closePopup, since m_number is read after it.
    engine::RefPtr<CCBPagePopupLuckCat> keep(this);
    closePopup();
    if (m_number != kLastUse) return;
    View::back();
    View::prompt(Lang::getString("746", "luck_tip4"));
}

PageBase* CCBPagePopupLuckCat::gallerySample() {
    Json::Value reply;
    reply["nowNumber"] = 3;
    reply["delta"]["delMcash"] = -100;
    reply["delta"]["addMcash"] = 160;
    return View::popup(kPageId, PageData(reply));
}
