#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/Codes.h"
#include "core/Signature.h"

namespace standin {

class AccountStore;
class World;
struct Settings;

/// What an action answers: the reply code and the payload placed under the module and action names.
struct ActionResult {
    int code = Code::kSuccess;
    Json::Value data;

    static ActionResult ok(Json::Value data = Json::Value(Json::objectValue)) {
        return {Code::kSuccess, std::move(data)};
    }
    static ActionResult error(int code) { return {code, Json::Value()}; }
};

/// Everything one action may read or change: the request, the tables, and the caller's account.
class ActionContext {
public:
    ActionContext(const Params& params, const World& world, const Settings& settings, AccountStore& accounts,
                  std::int64_t now)
        : m_params(params), m_world(world), m_settings(settings), m_accounts(accounts), m_now(now) {}

    const Params& params() const { return m_params; }
    bool has(const std::string& key) const { return m_params.count(key) != 0; }
    std::string param(const std::string& key) const;
    /// Decimal parameter; the fallback when absent or not a number.
    int intParam(const std::string& key, int fallback = 0) const;

    const World& world() const { return m_world; }
    const Settings& settings() const { return m_settings; }
    AccountStore& accounts() { return m_accounts; }
    std::int64_t now() const { return m_now; }

    /// Makes the named account the caller (login actions do this; others are bound by their session).
    void bind(const std::string& name) { m_accountName = name; }
    bool bound() const { return !m_accountName.empty(); }
    const std::string& accountName() const { return m_accountName; }
    /// The caller's account document. Only valid once bound.
    Json::Value& account();
    /// A new id for a hero, equipment or treasure of the caller.
    int nextId();

private:
    const Params& m_params;
    const World& m_world;
    const Settings& m_settings;
    AccountStore& m_accounts;
    std::int64_t m_now;
    std::string m_accountName;
};

using ActionFunction = ActionResult (*)(ActionContext&);

/// Who may call an action: anyone, or only a signed request of a logged-in player.
enum class Access { open, session };

/// The table of actions by module and action name. Each module file registers its actions in it.
class ActionRegistry {
public:
    struct Entry {
        ActionFunction function;
        Access access;
    };

    static ActionRegistry& instance();
    void add(const std::string& module, const std::string& action, ActionFunction function, Access access);
    const Entry* find(const std::string& module, const std::string& action) const;

private:
    std::map<std::pair<std::string, std::string>, Entry> m_entries;
};

/// Registers one action when the program starts: `const ActionRegistrar kLogin{"User_Self", "login", &login};`
struct ActionRegistrar {
    ActionRegistrar(const char* module, const char* action, ActionFunction function, Access access = Access::session) {
        ActionRegistry::instance().add(module, action, function, access);
    }
};

}  // namespace standin
