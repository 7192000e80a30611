/*
 * Keeps three counts from the server and draws them as a progress text and a mark. Both the detail
 * reply and the worship reply go through readCounts and then changeguanyinInformation, so the page
 * shows what the server last sent and counts nothing itself. A failed reply shows its error and
 * leaves the counts as they were.
 */
#include "Pages/Home/CCBPageHomeLuckIncense.h"

#include "List/CCBListItem.h"
#include "Popup/BoxOpener.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPageHomeLuckIncense::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("actionBtn", m_actionBtn);
    bind("timesLabel", m_timesLabel);
}

void CCBPageHomeLuckIncense::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the buttons at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* button = m_actionBtn.get())
        button->config(getLang("action"), this, &CCBPageHomeLuckIncense::actionBtnSelector);
    if (engine::Node* mark = getChildByTag(kWorshipMarkTag)) mark->setVisible(false);
    // Draws the starting zeros, so the label has a proper text while the detail request is under
    // way.
    changeguanyinInformation();
    Server::request("Operator_Guanyin", "getDetail", {}, this,
                    &CCBPageHomeLuckIncense::Operator_Guanyin_getDetailHandler);
}

void CCBPageHomeLuckIncense::changeguanyinInformation() {
    if (auto* label = m_timesLabel.get()) label->setString(getLangWithFormat("progress", m_number, m_maxNumber));
    // The mark is found by its tag among the page's direct children, not through the binder; a
    // layout without it is simply left unmarked.
    if (engine::Node* mark = getChildByTag(kWorshipMarkTag)) mark->setVisible(m_worship > 0);
}

void CCBPageHomeLuckIncense::readCounts(JsonView reply) {
    m_number = reply["number"].asInt();
    m_maxNumber = reply["maxNumber"].asInt();
    m_worship = reply["worship"].asInt();
}

void CCBPageHomeLuckIncense::Operator_Guanyin_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    readCounts(reply);
    changeguanyinInformation();
}

void CCBPageHomeLuckIncense::actionBtnSelector(engine::Node*) {
    Server::request("Operator_Guanyin", "worship", {}, this, &CCBPageHomeLuckIncense::Operator_Guanyin_worshipHandler);
}

void CCBPageHomeLuckIncense::Operator_Guanyin_worshipHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The counts are stored before the reward is presented, and the label and mark follow after
    // it.
    readCounts(reply);
    BoxOpener::create(reply, true);
    changeguanyinInformation();
}
