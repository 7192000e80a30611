/*
 * Gives an action its request parameters and the caller's account, and keeps the table that finds
 * an action's function by module and action name. GameServer::dispatch looks the function up and
 * runs it; account() and nextId() work only after bind() has named an existing account.
 */
#include "core/Action.h"

#include <cstdlib>
#include <stdexcept>

#include "core/AccountStore.h"
#include "core/JsonText.h"

namespace standin {

std::string ActionContext::param(const std::string& key) const {
    const auto it = m_params.find(key);
    return it == m_params.end() ? std::string() : it->second;
}

int ActionContext::intParam(const std::string& key, int fallback) const {
    if (!has(key)) return fallback;
    return JsonText::toInt(Json::Value(param(key)), fallback);
}

Json::Value& ActionContext::account() {
    Json::Value* doc = m_accounts.find(m_accountName);
    if (doc == nullptr) throw std::logic_error("action used an account before binding one");
    return *doc;
}

int ActionContext::nextId() {
    Json::Value& doc = account();
    // The counter lives in the account document and is saved with it: a document without one hands
    // out 1 and stores 2.
    const int id = JsonText::toInt(doc["nextId"], 1);
    doc["nextId"] = id + 1;
    return id;
}

ActionRegistry& ActionRegistry::instance() {
    static ActionRegistry registry;
    return registry;
}

void ActionRegistry::add(const std::string& module, const std::string& action, ActionFunction function, Access access) {
    m_entries[{module, action}] = Entry{function, access};
}

const ActionRegistry::Entry* ActionRegistry::find(const std::string& module, const std::string& action) const {
    const auto it = m_entries.find({module, action});
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace standin
