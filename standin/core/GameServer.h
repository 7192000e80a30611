#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "core/AccountStore.h"
#include "core/Action.h"
#include "core/Settings.h"
#include "core/TestHooks.h"
#include "core/World.h"

namespace standin {

/// The HTTP side of the stand-in: game requests (signed, checked, handed to the action table), content
/// downloads, error reports, and the test hooks when they are enabled. Listens on 127.0.0.1 only.
class GameServer {
public:
    GameServer(Settings settings, World world, AccountStore accounts, bool testHooks);

    /// Binds the port (0 picks a free one); the bound port, or −1 when it cannot be bound.
    int bind(int port);
    /// Serves until stop() is called.
    bool run();
    void stop();

private:
    void routes();
    void testRoutes();
    void onGet(const httplib::Request& request, httplib::Response& response);
    void onGame(const Params& params, httplib::Response& response);
    void onReport(const Params& params, httplib::Response& response);
    /// A file of a content folder that a module fills; false when the path is none of them.
    bool onContentFile(const std::string& path, httplib::Response& response);
    /// Hands out a content file, spoilt as a test asked.
    void sendContent(const std::string& path, const std::string& body, const std::string& type,
                     httplib::Response& response);
    std::string answer(const Params& params);
    /// A refusal in a true envelope; the action does not run.
    std::string refusal(const Params& params, const Tampering& tampering);
    std::string envelopeText(const Params& params, ActionContext& context, const ActionResult& result,
                             std::int64_t time);
    void deliverTampered(const std::string& module, const std::string& action, const Tampering& tampering,
                         const std::string& body, httplib::Response& response);
    ActionResult dispatch(const Params& params, ActionContext& context);
    ActionResult checkSession(const Params& params, ActionContext& context);

    Settings m_settings;
    World m_world;
    AccountStore m_accounts;
    bool m_testHooks;
    TestHooks m_hooks;
    std::atomic<bool> m_finished{false};
    std::mutex m_gameMutex;
    httplib::Server m_http;
};

}  // namespace standin
