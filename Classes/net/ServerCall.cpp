/*
 * Takes one call from its parameters to its handler. `reset` must come before `call`; after that a
 * reply or the time-out ends it, and both stop the timers, run the handler and only then tell
 * `Server::finished`. `drop` ends it silently and leaves the link's bookkeeping to
 * `Server::dropCalls`.
 */
#include "net/ServerCall.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "frame/JsonUtil.h"
#include "net/PNHttpClient.h"
#include "net/Server.h"

namespace {
/// The payload handed to a handler for the link's own codes.
const Json::Value& zeroPayload() {
    // Static because handlers receive a view of it, which must not refer to a temporary.
    static const Json::Value zero(0);
    return zero;
}
}  // namespace

void ServerCall::reset(std::string module, std::string action, RequestParams params, Handler handler) {
    m_module = std::move(module);
    m_action = std::move(action);
    m_params = std::move(params);
    m_handler = std::move(handler);
    // The call may wait in the queue long after the asking page has closed; the hold keeps the
    // target valid until then.
    m_handler.hold();
}

void ServerCall::call() {
    Server::presenter().waiting();
    const std::string address = Server::encodeURL(m_module, m_action, m_params);
    m_params = RequestParams();
    m_request = engine::HttpRequest::create(address, engine::HttpRequest::Handler(this, &ServerCall::httpCallback));
    PNHttpClient::getInstance()->send(m_request.get());
    engine::logInfo("[Server <<<] {}", Server::maskSecrets(address));
    auto& scheduler = engine::Scheduler::get();
    scheduler.schedule(engine::Callback<float>(this, &ServerCall::pop), Server::kSlowReplySeconds, 0);
    scheduler.schedule(engine::Callback<float>(this, &ServerCall::timeoutCallback), Server::kTimeoutSeconds, 0);
}

void ServerCall::pop(float) {
    // Stops its own timer so that the prompt appears once per call.
    engine::Scheduler::get().unschedule(engine::Callback<float>(this, &ServerCall::pop));
    Server::presenter().prompt(Server::kSlowReplyText);
}

void ServerCall::timeoutCallback(float) {
    // `Server::finished` clears the link's reference, which may be the last one; this keeps the
    // object alive to the end of the method.
    engine::RefPtr<ServerCall> self(this);
    Server::presenter().waitingEnd();
    stopTimers();
    // Detached before the handler runs, so a late reply cannot answer the same call twice.
    if (m_request) m_request->detach();
    m_request = nullptr;
    invokeSelector(Server::kTimeout, zeroPayload());
    Server::finished(this);
}

void ServerCall::httpCallback(const engine::HttpResponse& response) {
    engine::RefPtr<ServerCall> self(this);
    stopTimers();
    m_request = nullptr;
    deliverReply(response);
    // Comes after the handler, so requests made inside it join the queue behind those already
    // waiting.
    Server::finished(this);
}

void ServerCall::deliverReply(const engine::HttpResponse& response) {
    if (!response.succeeded) {
        engine::logInfo("[Server >>>] failed: {}", response.error);
        invokeSelector(Server::kHttpFailure, zeroPayload());
        return;
    }
    const std::string body = response.text();
    engine::logInfo("[Server >>>] {}", Server::maskSecrets(body));
    auto json = JsonUtil::parse(body);
    if (!json || !json->isObject()) {
        invokeSelector(Server::kNotJson, zeroPayload());
        return;
    }
    const JsonView reply(*json);
    // Applied before the handler runs, which therefore already sees the new server time and flags.
    if (!Server::applyEnvelope(reply)) {
        m_handler = Handler();  // a forced upgrade answers no handler: the call is done with its target
        return;
    }
    // For module "a" and action "b" the payload is reply["a"]["b"]["data"]. The parsed document is
    // local and ends with this method.
    invokeSelector(reply["code"].asInt(), reply[m_module][m_action]["data"].value());
}

void ServerCall::invokeSelector(int code, const Json::Value& value) {
    // Emptied before the call, so the handler runs at most once even if it leads back here through
    // `drop`.
    Handler handler = std::move(m_handler);  // let go of the target once it has been called
    m_handler = Handler();
    if (!handler) return;
    handler(code, JsonView(value));
}

void ServerCall::drop() {
    stopTimers();
    if (m_request) m_request->detach();
    m_request = nullptr;
    m_handler = Handler();
    m_params = RequestParams();
}

void ServerCall::stopTimers() {
    auto& scheduler = engine::Scheduler::get();
    scheduler.unschedule(engine::Callback<float>(this, &ServerCall::pop));
    scheduler.unschedule(engine::Callback<float>(this, &ServerCall::timeoutCallback));
}

void ServerCall::sendError(const std::string& content) { Server::sendError(content); }
