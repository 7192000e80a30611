/*
 * Serves the game's requests, its content files and its reports over local HTTP, with extra routes
 * for tests when the hooks are on. The order of calls is bind(), then run(), which blocks until
 * another thread calls stop(). A game request goes from onGet through onGame to answer, where
 * dispatch runs the registered action and envelopeText wraps the result. Worker threads share the
 * accounts, so code that touches them holds m_gameMutex, while held or delayed replies wait only
 * after that lock is released.
 */
#include "core/GameServer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

#include "core/ContentFiles.h"
#include "core/Envelope.h"
#include "core/JsonText.h"
#include "game/AccountTemplates.h"

namespace standin {

namespace {

// The loopback address: only programs on the same machine can connect.
constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kLanguageFile = "asset/lang/zh_cn/string.json";
constexpr const char* kHeroConfigFile = "/asset/config/heroConfig/config_hero.json";
constexpr const char* kReportLog = "reports.log";
// A held reply keeps its worker thread busy, so other threads must be left to take the request
// that releases it.
constexpr int kServerThreads = 16;
constexpr int kNotFound = 404;
constexpr int kBadRequest = 400;
/// A time-out holds its reply this long unless released first: far past the game's own time-out.
constexpr int kLongHoldMs = 300000;

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The query may repeat a key, and emplace keeps the first value: "mod=a&mod=b" gives "a".
Params firstValues(const httplib::Params& query) {
    Params params;
    for (const auto& [key, value] : query) params.emplace(key, value);
    return params;
}

void sendJson(httplib::Response& response, const Json::Value& value) {
    response.set_content(JsonText::compact(value), kJson);
}

}  // namespace

GameServer::GameServer(Settings settings, World world, AccountStore accounts, bool testHooks)
    : m_settings(std::move(settings)),
      m_world(std::move(world)),
      m_accounts(std::move(accounts)),
      m_testHooks(testHooks) {
    // The HTTP library takes ownership of the pool returned here.
    m_http.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    // An exception that leaves a handler, such as the logic_error from ActionContext::account(),
    // is logged with its path and answered with status 500.
    m_http.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, const std::exception_ptr& error) {
            try {
                if (error) std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::cerr << "pelno-standin: " << request.path << " failed: " << e.what() << "\n";
            }
            response.status = 500;
        });
    // The test routes come first: the game's catch-all route would answer their paths otherwise.
    if (m_testHooks) testRoutes();
    routes();
}

// Port 0 lets the system choose a free port. Returns the port in use, or -1 when binding fails.
// The settings learn the real port here, before run() starts the workers that read them without a
// lock.
int GameServer::bind(int port) {
    const int bound = port == 0 ? m_http.bind_to_any_port(kHost) : (m_http.bind_to_port(kHost, port) ? port : -1);
    if (bound > 0) m_settings.usePort(bound);
    return bound;
}

bool GameServer::run() {
    const bool served = m_http.listen_after_bind();
    // Set however the listener ended, so that stop() does not wait for a listener that will never
    // run again.
    m_finished = true;
    return served;
}

void GameServer::stop() {
    // Held replies are let go first, because the listener waits for its workers when it shuts down
    // and a hold can last 300000 ms.
    m_hooks.releaseAll();
    // The listener ignores a stop that comes before it has started listening, and a signal can arrive
    // right after the port is announced: wait for the listener, unless it has already ended.
    while (!m_http.is_running() && !m_finished) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    m_http.stop();
}

void GameServer::routes() {
    m_http.Get(".*",
               [this](const httplib::Request& request, httplib::Response& response) { onGet(request, response); });
}

// Tries the game path, the report path, the two tables and then the module folders, and answers
// 404 when none of them fits. The path is normalised once at the top, so the comparisons and
// recorded names below use the same form.
void GameServer::onGet(const httplib::Request& request, httplib::Response& response) {
    const std::string path = collapseSlashes(request.path);
    const Params params = firstValues(request.params);
    if (path == m_settings.gamePath()) return onGame(params, response);
    if (path == m_settings.reportPath()) return onReport(params, response);
    const bool table = path == m_settings.contentPath(kLanguageFile) || path == m_settings.contentPath(kHeroConfigFile);
    // Recorded before the reply is chosen, so a request for a table counts even when it ends in
    // 404.
    if (table && m_testHooks) m_hooks.recordFile(path);
    if (path == m_settings.contentPath(kLanguageFile)) {
        // A table set by a test wins over the world's own. With neither present, the request falls
        // through to the module folders.
        if (const auto replaced = m_testHooks ? m_hooks.languageTable() : std::nullopt)
            return sendContent(path, replaced->text, kJson, response);
        if (!m_world.languageTable().isNull())
            return sendContent(path, JsonText::compact(m_world.languageTable()), kJson, response);
    }
    if (path == m_settings.contentPath(kHeroConfigFile)) {
        const auto replaced = m_testHooks ? m_hooks.heroTable() : std::nullopt;
        return sendContent(path, replaced ? replaced->text : m_world.heroConfigText(), kJson, response);
    }
    if (onContentFile(path, response)) return;
    response.status = kNotFound;
    response.set_content("no such path\n", "text/plain");
}

// Finds the first registered folder whose path starts the request and hands the rest of the path
// to its function: for a folder "asset/activity/", a request for "a.png" inside it passes "a.png".
// Returns false, with the response untouched, when nothing was found, so that onGet can answer
// 404.
bool GameServer::onContentFile(const std::string& path, httplib::Response& response) {
    for (const auto& [folder, function] : ContentRegistry::instance().folders()) {
        const std::string prefix = m_settings.contentPath(folder);
        // A path equal to the folder itself has no file name left and does not match.
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
        if (m_testHooks) m_hooks.recordFile(path);
        const auto file = function(path.substr(prefix.size()));
        // The first matching folder decides; later ones are not tried when its function has no
        // such file.
        if (!file) return false;
        sendContent(path, file->body, file->type, response);
        return true;
    }
    return false;
}

// The table and folder replies both end here, so file tampering works the same for each. Without
// test hooks it only sets the body.
void GameServer::sendContent(const std::string& path, const std::string& body, const std::string& type,
                             httplib::Response& response) {
    if (!m_testHooks) return response.set_content(body, type);
    const std::string root = m_settings.contentPath("");
    // Tampering is looked up by the path below the content root, which is also the form the
    // tamper-file and hold-file routes receive.
    const std::string name = path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path;
    const auto tampering = m_hooks.takeFileTampering(name);
    if (!tampering) return response.set_content(body, type);
    using Kind = Tampering::Kind;
    switch (tampering->kind) {
        case Kind::refuse:
            response.status = tampering->refusalStatus();
            return response.set_content("refused\n", "text/plain");
        case Kind::timeout:
        case Kind::delay: {
            // A time-out with ms 0 waits 300000 ms and one with ms 2000 waits 2000 ms, while a
            // delay with ms 0 does not wait at all.
            const int ms = tampering->ms > 0 || tampering->kind == Kind::delay ? tampering->ms : kLongHoldMs;
            // Held under kFileHold and the file's name, the same pair that the release-file route
            // uses to end the wait early.
            m_hooks.holdFor(TestHooks::kFileHold, name, ms);
            return response.set_content(body, type);
        }
        case Kind::drop:
            // The length is announced, then the connection closes before a byte of the body.
            return response.set_content_provider(body.size(), type,
                                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        // The remaining kinds change the bytes of the body and send it at once.
        default:
            return response.set_content(tampering->applyToFile(body), type);
    }
}

// Produces the reply in steps: record the request, pick a replacement or a tampering, build the
// body, alter it, wait if held, send. A missing "mod" or "do" becomes an empty string here, and
// dispatch later answers it with kBadParameter.
void GameServer::onGame(const Params& params, httplib::Response& response) {
    const std::string module = params.count("mod") ? params.at("mod") : "";
    const std::string action = params.count("do") ? params.at("do") : "";
    std::string body;
    std::optional<Tampering> tampering;
    if (m_testHooks) {
        m_hooks.recordRequest(params);
        // A replacement is sent as it stands: the action does not run, and no tampering is taken
        // for this request.
        if (auto replacement = m_hooks.takeReplacement(module, action)) {
            body = *replacement;
        } else {
            tampering = m_hooks.takeTampering(module, action);
        }
    }
    // An empty body means that no replacement was taken, which is why the replace route turns
    // empty bodies down. For the refuse kind the action is skipped. For other kinds it runs in
    // full, so its account changes are saved even if the reply is later altered, delayed or
    // dropped.
    if (body.empty())
        body = tampering && tampering->kind == Tampering::Kind::refuse ? refusal(params, *tampering) : answer(params);
    if (tampering) body = tampering->apply(module, action, body);
    // The body is already built and m_gameMutex released, so other requests go on during the wait,
    // and the held reply shows the state from before it.
    if (m_testHooks) m_hooks.waitIfHeld(module, action);
    if (tampering) {
        deliverTampered(module, action, *tampering, body, response);
    } else {
        response.set_content(body, kJson);
    }
}

// Waits for the time-out and delay kinds, then sends the body, which onGame has already altered.
// The drop kind does not wait.
void GameServer::deliverTampered(const std::string& module, const std::string& action, const Tampering& tampering,
                                 const std::string& body, httplib::Response& response) {
    using Kind = Tampering::Kind;
    if (tampering.kind == Kind::timeout) m_hooks.holdFor(module, action, tampering.ms > 0 ? tampering.ms : kLongHoldMs);
    if (tampering.kind == Kind::delay) m_hooks.holdFor(module, action, tampering.ms);
    if (tampering.kind != Kind::drop) return response.set_content(body, kJson);
    // The length is announced, then the connection closes before a byte of the body.
    response.set_content_provider(body.size(), kJson,
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

// One lock covers both the action and its envelope, so no other request can change the account
// between them. Both also use the same time.
std::string GameServer::answer(const Params& params) {
    std::lock_guard lock(m_gameMutex);
    const std::int64_t time = now();
    ActionContext context(params, m_world, m_settings, m_accounts, time);
    const ActionResult result = dispatch(params, context);
    return envelopeText(params, context, result, time);
}

// Answers with the refusal code without running the action, so the account keeps its state.
std::string GameServer::refusal(const Params& params, const Tampering& tampering) {
    std::lock_guard lock(m_gameMutex);
    const std::int64_t time = now();
    ActionContext context(params, m_world, m_settings, m_accounts, time);
    checkSession(params, context);  // the envelope carries the caller's flags when the session holds
    return envelopeText(params, context, ActionResult::error(tampering.refusalCode()), time);
}

// The caller must hold m_gameMutex. The account is looked up after the action has run, so the
// reply carries the flags as the action left them.
std::string GameServer::envelopeText(const Params& params, ActionContext& context, const ActionResult& result,
                                     std::int64_t time) {
    const Json::Value* account = context.bound() ? m_accounts.find(context.accountName()) : nullptr;
    const std::string module = params.count("mod") ? params.at("mod") : "";
    const std::string action = params.count("do") ? params.at("do") : "";
    std::cerr << "[" << module << "/" << action << "] " << result.code << "\n";
    Json::Value reply = Envelope::wrap(module, action, result, account, m_world, time);
    // The announced version has to belong to the table that onGet serves, so a replaced table
    // brings its own version into the reply.
    if (const auto replaced = m_testHooks ? m_hooks.languageTable() : std::nullopt) reply["fv"][0] = replaced->version;
    if (const auto replaced = m_testHooks ? m_hooks.heroTable() : std::nullopt) reply["fv"][1] = replaced->version;
    return JsonText::compact(reply);
}

// Checks in a fixed order: both names present, action known, session valid if the entry asks for
// one. The first failure is the answer, and the action does not run. The caller must hold
// m_gameMutex.
ActionResult GameServer::dispatch(const Params& params, ActionContext& context) {
    const auto module = params.find("mod");
    const auto action = params.find("do");
    if (module == params.end() || action == params.end()) return ActionResult::error(Code::kBadParameter);
    const ActionRegistry::Entry* entry = ActionRegistry::instance().find(module->second, action->second);
    if (entry == nullptr) return ActionResult::error(Code::kUnknownAction);
    if (entry->access == Access::session) {
        ActionResult check = checkSession(params, context);
        if (check.code != Code::kSuccess) return check;
    }
    // A full copy to compare with afterwards, so that actions which change nothing cause no file
    // write. An open action that binds an account while running starts from null here, so the
    // account it bound counts as changed and is saved.
    const Json::Value before = context.bound() ? context.account() : Json::Value();
    ActionResult result = entry->function(context);
    // The result code plays no part: changes made by an action that returns an error are saved
    // too.
    if (context.bound() && context.account() != before) m_accounts.save(context.accountName());
    return result;
}

// Proves the caller in steps: the three parameters are there, the signature fits, the client id
// belongs to an account, and hashKey equals the stored one. A bad signature gives kBadSignature;
// the other failures give kNoSession. The context is bound only at the end, so a failed check
// leaves it without an account.
ActionResult GameServer::checkSession(const Params& params, ActionContext& context) {
    const auto hashKey = params.find("hashKey");
    const auto clientId = params.find("clientId");
    if (hashKey == params.end() || clientId == params.end() || params.count("sign") == 0) {
        return ActionResult::error(Code::kNoSession);
    }
    if (!Signature::verify(params, m_settings.signingKey)) return ActionResult::error(Code::kBadSignature);
    const auto name = m_accounts.nameByClientId(clientId->second);
    if (!name) return ActionResult::error(Code::kNoSession);
    // The name was just read from the same map under the same lock, so find() cannot return null
    // here.
    const Json::Value& stored = (*m_accounts.find(*name))["hashKey"];
    // An account with no stored key, or an empty one, has no session, even when the request sends
    // an empty hashKey.
    if (!stored.isString() || stored.asString().empty() || stored.asString() != hashKey->second) {
        return ActionResult::error(Code::kNoSession);
    }
    context.bind(*name);
    return ActionResult::ok();
}

// Appends the report to the log in the data folder as one line of JSON. Fields missing from the
// request are written as empty strings.
void GameServer::onReport(const Params& params, httplib::Response& response) {
    Json::Value entry(Json::objectValue);
    for (const char* key : {"user_id", "p_id", "server_id", "content"}) {
        entry[key] = params.count(key) ? params.at(key) : "";
    }
    entry["time"] = static_cast<Json::Int64>(now());
    if (m_testHooks) m_hooks.recordReport(params);
    {
        // The lock keeps lines from different worker threads from mixing. The log shares the
        // folder with the accounts, but its name lacks their suffix, so AccountStore::open passes
        // over it.
        std::lock_guard lock(m_gameMutex);
        std::ofstream log(m_accounts.dir() + "/" + kReportLog, std::ios::app);
        log << JsonText::compact(entry) << "\n";
    }
    response.set_content("ok\n", "text/plain");
}

// Adds the routes that let a test read and change accounts, look at recorded requests, and order
// holds, replacements and tampering. The account routes take m_gameMutex because they work on the
// same documents as the game's actions; the others go to m_hooks.
void GameServer::testRoutes() {
    // On a bad body this sends the 400 reply itself and returns none, so callers need only return.
    const auto bodyJson = [](const httplib::Request& request, httplib::Response& response) {
        auto value = JsonText::parse(request.body);
        if (!value) {
            response.status = kBadRequest;
            response.set_content("body is not JSON\n", "text/plain");
        }
        return value;
    };
    // Merges the body into the account, first making the account from its template when the name
    // is new. Creation goes through create(), so the account also gets the next player id.
    m_http.Post(R"(/_test/account/([^/]+))",
                [this, bodyJson](const httplib::Request& request, httplib::Response& response) {
                    const auto patch = bodyJson(request, response);
                    if (!patch) return;
                    const std::string name = request.matches[1];
                    // Taken only after the body has been parsed, and kept until the reply is
                    // written, because doc points into the shared map.
                    std::lock_guard lock(m_gameMutex);
                    Json::Value* doc = m_accounts.find(name);
                    if (doc == nullptr) doc = &m_accounts.create(name, AccountTemplates::forName(name, m_world, now()));
                    JsonText::mergePatch(*doc, *patch);
                    m_accounts.save(name);
                    sendJson(response, *doc);
                });
    // Swaps the whole document and fills nothing in: a body without "playerId" or "hashKey" leaves
    // an account that checkSession cannot accept. Unlike POST, it does not create accounts.
    m_http.Put(R"(/_test/account/([^/]+))",
               [this, bodyJson](const httplib::Request& request, httplib::Response& response) {
                   const auto whole = bodyJson(request, response);
                   if (!whole) return;
                   if (!whole->isObject()) {
                       response.status = kBadRequest;
                       return response.set_content("an account is an object\n", "text/plain");
                   }
                   const std::string name = request.matches[1];
                   std::lock_guard lock(m_gameMutex);
                   Json::Value* doc = m_accounts.find(name);
                   if (doc == nullptr) {
                       response.status = kNotFound;
                       return response.set_content("no such account\n", "text/plain");
                   }
                   *doc = *whole;
                   m_accounts.save(name);
                   sendJson(response, *doc);
               });
    m_http.Get(R"(/_test/account/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_gameMutex);
        const Json::Value* doc = m_accounts.find(request.matches[1]);
        if (doc == nullptr) {
            response.status = kNotFound;
            return response.set_content("no such account\n", "text/plain");
        }
        sendJson(response, *doc);
    });
    m_http.Get("/_test/requests", [this](const httplib::Request&, httplib::Response& response) {
        sendJson(response, m_hooks.requests());
    });
    m_http.Get("/_test/files",
               [this](const httplib::Request&, httplib::Response& response) { sendJson(response, m_hooks.files()); });
    m_http.Get("/_test/reports",
               [this](const httplib::Request&, httplib::Response& response) { sendJson(response, m_hooks.reports()); });
    // The hold is armed before the reply goes out, so a test that has its answer can send the
    // request it wants held.
    m_http.Post(R"(/_test/hold/([^/]+)/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        m_hooks.arm(request.matches[1], request.matches[2]);
        sendJson(response, m_hooks.holdStatus(request.matches[1], request.matches[2]));
    });
    m_http.Get(R"(/_test/hold/([^/]+)/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        sendJson(response, m_hooks.holdStatus(request.matches[1], request.matches[2]));
    });
    m_http.Post(R"(/_test/release/([^/]+)/([^/]+))",
                [this](const httplib::Request& request, httplib::Response& response) {
                    m_hooks.release(request.matches[1], request.matches[2]);
                    sendJson(response, m_hooks.holdStatus(request.matches[1], request.matches[2]));
                });
    // Reads a table from the body and its version from the query. It writes the reply for both
    // outcomes, so the two routes below only have to store the table.
    const auto servedTable = [](const httplib::Request& request,
                                httplib::Response& response) -> std::optional<TestHooks::ServedTable> {
        const std::string version = request.get_param_value("version");
        // Digits alone, nine at most: the largest, 999999999, fits an int, so stoi cannot
        // overflow. "-1", "1.5" and an empty value are refused.
        if (version.empty() || version.find_first_not_of("0123456789") != std::string::npos || version.size() > 9) {
            response.status = kBadRequest;
            response.set_content("version must be a number\n", "text/plain");
            return std::nullopt;
        }
        response.set_content("{}", kJson);
        return TestHooks::ServedTable{request.body, std::stoi(version)};
    };
    m_http.Post("/_test/hero-table", [this, servedTable](const httplib::Request& request, httplib::Response& response) {
        if (auto table = servedTable(request, response)) m_hooks.setHeroTable(std::move(*table));
    });
    m_http.Post("/_test/language-table",
                [this, servedTable](const httplib::Request& request, httplib::Response& response) {
                    if (auto table = servedTable(request, response)) m_hooks.setLanguageTable(std::move(*table));
                });
    // A tampering order: {"kind", "seed", "ms", "times"}; none (and a bad request answered) when it names no kind.
    const auto tamperingOrder = [bodyJson](const httplib::Request& request, httplib::Response& response,
                                           int& times) -> std::optional<Tampering> {
        const auto order = bodyJson(request, response);
        if (!order) return std::nullopt;
        // A body that is JSON but not an object is treated like an unknown kind, since looking up
        // a key in it would throw.
        const auto kind = order->isObject() ? Tampering::kindNamed((*order)["kind"].asString()) : std::nullopt;
        if (!kind) {
            response.status = kBadRequest;
            response.set_content("no such kind of tampering\n", "text/plain");
            return std::nullopt;
        }
        Tampering tampering;
        tampering.kind = *kind;
        tampering.seed = (*order)["seed"].isUInt64() ? (*order)["seed"].asUInt64() : 0;
        // A negative or missing ms becomes 0, which means no wait for a delay but the long hold
        // for a time-out.
        tampering.ms = (*order)["ms"].isInt() ? std::max(0, (*order)["ms"].asInt()) : 0;
        // Without a whole number in "times", the order counts once.
        times = (*order)["times"].isInt() ? (*order)["times"].asInt() : 1;
        response.set_content("{}", kJson);
        return tampering;
    };
    m_http.Post(R"(/_test/tamper/([^/]+)/([^/]+))",
                [this, tamperingOrder](const httplib::Request& request, httplib::Response& response) {
                    int times = 0;
                    if (const auto tampering = tamperingOrder(request, response, times))
                        m_hooks.setTampering(request.matches[1], request.matches[2], *tampering, times);
                });
    // The pattern (.+) lets the file path contain slashes, unlike the module and action parts
    // above. The path is normalised as in onGet, so the stored name matches the one sendContent
    // looks up.
    m_http.Post(R"(/_test/tamper-file/(.+))",
                [this, tamperingOrder](const httplib::Request& request, httplib::Response& response) {
                    int times = 0;
                    if (const auto tampering = tamperingOrder(request, response, times))
                        m_hooks.setFileTampering(collapseSlashes(request.matches[1]), *tampering, times);
                });
    // File holds use the same table as action holds, with kFileHold in the module's place and the
    // file path in the action's.
    m_http.Get(R"(/_test/hold-file/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        sendJson(response, m_hooks.holdStatus(TestHooks::kFileHold, collapseSlashes(request.matches[1])));
    });
    m_http.Post(R"(/_test/release-file/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string path = collapseSlashes(request.matches[1]);
        m_hooks.release(TestHooks::kFileHold, path);
        sendJson(response, m_hooks.holdStatus(TestHooks::kFileHold, path));
    });
    m_http.Post(R"(/_test/replace/([^/]+)/([^/]+))",
                [this](const httplib::Request& request, httplib::Response& response) {
                    // onGame reads an empty body as no replacement, so an empty one could not take
                    // effect.
                    if (request.body.empty()) {
                        response.status = kBadRequest;
                        return response.set_content("empty body\n", "text/plain");
                    }
                    m_hooks.setReplacement(request.matches[1], request.matches[2], request.body);
                    response.set_content("{}", kJson);
                });
}

}  // namespace standin
