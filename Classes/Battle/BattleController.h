#pragma once
/// The one way into every fight: it shows the formation page first when the guide asks for it,
/// sends the fight request, builds the battle record from a successful reply, opens the
/// battlefield with it and then hands code and reply to the caller's handler. It keeps the last
/// record, the battle type and the arena points won, for the result screens and the arena.
///
/// The caller's handler is held strongly until it has been called, so a reply still reaches the
/// stores after the calling page has gone. Only the last `fight` or `view` is answered.
///
/// Page data: the formation page (701) gets a `BattleTeamSourceRef` (empty when the player's own
/// team is arranged); the battlefield (702) gets the record as `engine::RefPtr<BattleModel>`.

#include <json/value.h>

#include <string>

#include "Battle/BattleModel.h"
#include "Battle/BattleTeamDataSource.h"
#include "Battle/BattleType.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "net/RequestParams.h"
#include "net/ServerCall.h"

class BattleController : public engine::Ref {
public:
    static constexpr int kFormationPage = 701;
    static constexpr int kBattlefieldPage = 702;
    static constexpr const char* kTutorialBattleBegin = "tutorialBattleBegin";

    using Handler = ServerCall::Handler;

    static BattleController* getInstance();

    void fight(BattleType type, std::string module, std::string action, RequestParams params, Handler handler,
               BattleTeamDataSource* source);
    void fight(BattleType type, std::string module, std::string action, RequestParams params, Handler handler) {
        fight(type, std::move(module), std::move(action), std::move(params), std::move(handler), nullptr);
    }
    void fight(BattleType type, std::string module, std::string action, RequestParams params = {}) {
        fight(type, std::move(module), std::move(action), std::move(params), Handler(), nullptr);
    }
    template <class T>
    void fight(BattleType type, std::string module, std::string action, RequestParams params, T* target,
               void (T::*handler)(int, JsonView), BattleTeamDataSource* source = nullptr) {
        fight(type, std::move(module), std::move(action), std::move(params), Handler(target, handler), source);
    }

    /// Watches a stored fight again: battle type 5, no formation page, no caller handler.
    void view(const std::string& module, const std::string& action, RequestParams params);

    /// Sends the pending fight request (the formation page's fight button calls it).
    void teamFormSelector(engine::Node* sender);
    void server_fightHandler(int code, JsonView reply);

    /// Whether the current record is a win; false before the first successful fight.
    [[nodiscard]] bool isWin() const { return m_model && m_model->getIsWin(); }
    /// A copy of the last successful fight reply.
    [[nodiscard]] virtual Json::Value getResponseData() const { return m_response; }
    /// The record of the last successful fight; null before the first, and while a new fight or
    /// view is pending.
    [[nodiscard]] virtual BattleModel* getBattleModel() const { return m_model.get(); }
    [[nodiscard]] virtual BattleType getBattleType() const { return m_battleType; }
    virtual void setBattleType(BattleType type) { m_battleType = type; }
    /// Arena points won by the last fight (set by the arena page).
    [[nodiscard]] virtual int getPoint() const { return m_point; }
    virtual void setPoint(int point) { m_point = point; }

    /// The pending request, for tests and the formation page.
    [[nodiscard]] const std::string& getModule() const { return m_module; }
    [[nodiscard]] const RequestParams& getParams() const { return m_params; }

private:
    void startCycle(RequestParams params);
    void showFormation(BattleTeamDataSource* source);
    void send(const std::string& module, const std::string& action);
    void succeeded(int code, JsonView reply);

    std::string m_module;
    std::string m_action;
    RequestParams m_params;
    Handler m_handler;
    BattleType m_requestType = BattleTypes::kNone;
    Json::Value m_response;
    engine::RefPtr<BattleModel> m_model;
    BattleType m_battleType = BattleTypes::kNone;
    int m_point = 0;
};
