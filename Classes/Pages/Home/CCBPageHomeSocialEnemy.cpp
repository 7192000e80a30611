/*
 * Lists the player's enemies and lets the player fight back from a row. Each row carries its own
 * state: its data holds the parameters of the fight request, and its tag holds its place and
 * status. A tap stores the row in m_row, and the fight, the no-scrap alert and the result handler
 * all work on that row. A won fight either removes the row or rewrites its data, tag, tip and
 * button label in place.
 */
#include "Pages/Home/CCBPageHomeSocialEnemy.h"

#include "Battle/BattleController.h"
#include "Battle/BattleType.h"
#include "Popup/CCBPagePopupAlert.h"
#include "Units/CCBUnitListIconButton.h"
#include "engine/MemberBinder.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "net/Server.h"

void CCBPageHomeSocialEnemy::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("teamInfo", m_teamInfo); }

void CCBPageHomeSocialEnemy::onCCBLoaded() {
    if (CCBUnitTeamPointInfo* info = m_teamInfo.get()) info->render();
    fillTallScreen(this, kHeaderBottom);
    createList(this, getPageTouchPriority());
    Server::request("Social", "getEnemyList", {}, this, &CCBPageHomeSocialEnemy::getEnemyListHandler);
}

void CCBPageHomeSocialEnemy::getEnemyListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return QxTopLayer::showError(code);
    parseList(reply);
}

void CCBPageHomeSocialEnemy::parseList(JsonView enemies) {
    resetListItems();
    // Counts only the entries that are objects, so skipped ones leave no gap in the numbering used
    // for tags.
    int index = 0;
    for (const JsonView& enemy : enemies.elements())
        if (enemy.isObject()) addEnemy(index++, enemy);
    renderList();
}

void CCBPageHomeSocialEnemy::addEnemy(int index, JsonView enemy) {
    CCBListItem* row = addUserItem(enemy, CCNode_Selector::Selector(this, &CCBPageHomeSocialEnemy::listItemSelector));
    if (!row) return;
    const int status = enemy["status"].asInt();
    const int button = buttonState(status);
    const Json::Value* data = row->getData().get<Json::Value>();
    // Works on a copy, which reaches the row only through setData; a row without data starts from
    // an empty object.
    Json::Value request = data ? *data : Json::Value(Json::objectValue);
    // Statuses 2 and 3 both give button state 2 and so send "1"; status 1 sends "0".
    request["isSnatch"] = button == kSnatchButton ? "1" : "0";
    request["isHate"] = "0";
    row->setData(PageData(request));
    // The tip follows the raw status but the button follows the button state: status 3 shows tip_3
    // beside btn_2.
    row->addTip(getLangWithKeyFormat("tip_%d", status));
    row->addIconBtn(kButtonPicture, getLangWithKeyFormat("btn_%d", button), row->getTouchPriorityInList());
    // Place 4 with status 3 gives 43, from which statusOf reads 3 back.
    row->setTag(tagOf(index, status));
}

void CCBPageHomeSocialEnemy::listItemSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    if (!row) return;
    setActiveItem(row);
    m_row = row;
    fightBack();
}

// Builds the request from the row's stored data, so changing that data changes the next fight. A
// missing row or missing data gives empty parameters.
RequestParams CCBPageHomeSocialEnemy::rowParams() const {
    RequestParams params;
    const Json::Value* data = m_row ? m_row->getData().get<Json::Value>() : nullptr;
    if (!data) return params;
    const JsonView view(*data);
    for (const char* key : {"userId", "isSnatch", "isHate"}) params.set(key, view[key].asString());
    return params;
}

void CCBPageHomeSocialEnemy::fightBack() {
    if (!m_row) return;
    BattleController::getInstance()->fight(BattleTypes::kSnatch, "Social", "enemyFighting", rowParams(), this,
                                           &CCBPageHomeSocialEnemy::enemyFightingHandler);
}

// Runs when the alert is answered: it marks the row's data and repeats the same fight. The mark
// stays in the row, so later fights from it carry it too.
void CCBPageHomeSocialEnemy::noScrapAlertSelector(engine::Node*) {
    if (!m_row) return;
    const Json::Value* data = m_row->getData().get<Json::Value>();
    Json::Value request = data ? *data : Json::Value(Json::objectValue);
    request["isHate"] = "1";
    m_row->setData(PageData(request));
    fightBack();
}

void CCBPageHomeSocialEnemy::enemyFightingHandler(int code, JsonView) {
    // Tested ahead of the general failure check, which would otherwise show this code as a plain
    // error instead of asking the player.
    if (code == kNoScrapCode) {
        if (auto* alert = CCBPagePopupAlert::loadFromCCB(getLang("alert_no_scrap"), this,
                                                         &CCBPageHomeSocialEnemy::noScrapAlertSelector))
            PopupManager::getInstance()->open(alert);
        return;
    }
    if (!Server::succeeded(code)) return QxTopLayer::showError(code);
    // A fight that was not won leaves the row as it is, ready for another try.
    if (!BattleController::getInstance()->isWin() || !m_row) return;
    CCBListItem* row = m_row.get();
    if (statusOf(row->getTag()) == kHoldsScraps) {
        // Lowers the status from 3 to 1 and keeps the place: 43 - (3 - 1) = 41. The next win from
        // this row therefore takes the removal path below.
        row->setTag(row->getTag() - (kHoldsScraps - kBeat));
        const Json::Value* data = row->getData().get<Json::Value>();
        Json::Value request = data ? *data : Json::Value(Json::objectValue);
        request["isSnatch"] = "0";
        row->setData(PageData(request));
        row->addTip(getLangWithKeyFormat("tip_%d", kBeat));
        if (auto* button = dynamic_cast<CCBUnitListIconButton*>(row->getBtn()))
            button->setLabelString(getLangWithKeyFormat("btn_%d", kBeat));
        return;
    }
    setActiveItem(row);
    removeActiveListItem();
    // Lets go of the reference, so a late call to fightBack or noScrapAlertSelector finds no row
    // and returns.
    m_row = nullptr;
}
