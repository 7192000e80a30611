#pragma once
/// One game-server request on its way: the module and action, the parameters until the address
/// is built, the handler (holding its target until it has been called) and the HTTP request in
/// flight. The link sends one call at a time.

#include <json/value.h>

#include <string>

#include "engine/Callback.h"
#include "engine/HttpRequest.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "net/RequestParams.h"

class ServerCall : public engine::Ref {
public:
    using Handler = engine::Callback<int, JsonView>;

    static ServerCall* create() { return engine::makeWith<ServerCall>(); }

    /// Fills the call. The handler's target is kept alive until the call is done or dropped.
    void reset(std::string module, std::string action, RequestParams params, Handler handler);
    /// Builds and sends the signed request, and starts the 15 s and 60 s timers.
    void call();
    /// The slow-reply prompt, 15 s after sending.
    void pop(float elapsed);
    /// The time-out, 60 s after sending: the handler gets 505, a later reply is dropped.
    void timeoutCallback(float elapsed);
    /// The reply of the HTTP request.
    void httpCallback(const engine::HttpResponse& response);
    /// Calls the handler with the code and payload when both target and handler are set.
    void invokeSelector(int code, const Json::Value& value);
    /// Drops the call (logout): the request is detached, the timers stop, the target is let go,
    /// and the handler is never called.
    void drop();
    /// The same error report as Server::sendError.
    static void sendError(const std::string& content);

    [[nodiscard]] const std::string& module() const { return m_module; }
    [[nodiscard]] const std::string& action() const { return m_action; }
    /// Who asked: the handler's target while it lives (a page asking again is told from another page
    /// asking first).
    [[nodiscard]] engine::Ref* asker() const { return m_handler.target(); }

private:
    void stopTimers();
    void deliverReply(const engine::HttpResponse& response);

    std::string m_module;
    std::string m_action;
    RequestParams m_params;
    Handler m_handler;
    engine::RefPtr<engine::HttpRequest> m_request;
};
