#include "Battle/BattleController.h"

#include "Conf/GameConfig.h"
#include "Data/PNUserData.h"
#include "Pages/PVE/CampaignCounters.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Log.h"
#include "frame/CCNode_Selector.h"
#include "frame/Event.h"
#include "frame/PageBase.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
/// The page whose opening level names the stage that opens the pets.
constexpr int kPetPage = 120;
}  // namespace

BattleController* BattleController::getInstance() {
    static auto& instance = *new engine::RefPtr<BattleController>(engine::makeWith<BattleController>());
    return instance.get();
}

void BattleController::startCycle(RequestParams params) {
    m_params = std::move(params);
    m_model.reset();
}

void BattleController::fight(BattleType type, std::string module, std::string action, RequestParams params,
                             Handler handler, BattleTeamDataSource* source) {
    startCycle(std::move(params));
    m_requestType = type;
    m_module = std::move(module);
    m_action = std::move(action);
    m_handler = std::move(handler);
    m_handler.hold();
    setBattleType(type);
    if (Guider::getInstance()->getAnimationComplete()) {
        showFormation(source);
    } else {
        teamFormSelector(nullptr);
    }
}

void BattleController::showFormation(BattleTeamDataSource* source) {
    // Without a source the page places and saves the player's own team; a given one that dies is
    // not replaced by it.
    PageBase* page = View::toPage(kFormationPage, source ? PageData(BattleTeamSourceRef(source)) : PageData());
    auto* selector = dynamic_cast<CCNode_Selector*>(page);
    if (!selector) {
        // Without a formation page the fight still goes ahead with the team as it stands.
        engine::logMissing("battle: no formation page to confirm the team; fighting at once");
        teamFormSelector(nullptr);
        return;
    }
    selector->setSelector(this, &BattleController::teamFormSelector);
}

void BattleController::view(const std::string& module, const std::string& action, RequestParams params) {
    startCycle(std::move(params));
    m_requestType = BattleTypes::kStoredReplay;
    m_handler = Handler();
    send(module, action);
}

void BattleController::teamFormSelector(engine::Node*) { send(m_module, m_action); }

void BattleController::send(const std::string& module, const std::string& action) {
    Server::request(module, action, m_params, this, &BattleController::server_fightHandler);
}

void BattleController::server_fightHandler(int code, JsonView reply) {
    // The caller's handler is taken off the controller first: it may start the next fight.
    Handler handler = std::move(m_handler);
    m_handler = Handler();
    if (Server::succeeded(code)) {
        succeeded(code, reply);
        if (handler) handler(code, JsonView(m_response));
    } else if (handler) {
        handler(code, reply);
    } else {
        View::error(code);
    }
}

void BattleController::succeeded(int, JsonView reply) {
    if (CampaignCounters::m_enterMissonID == GameConfig::pageOpenLevel(kPetPage)) {
        PNUserData::getInstance()->setPetOpen(true);
    }
    m_response = reply.value();
    m_model = BattleModel::createWithValue(m_requestType, m_response);
    if (!TutorialManager::playerGuideComplete()) Event::post(kTutorialBattleBegin);
    View::toPage(kBattlefieldPage, PageData(m_model));
}
