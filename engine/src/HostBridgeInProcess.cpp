/*
 * Answers host calls from handlers registered inside the program, looked up by a key built from
 * the method.
 */
#include "engine/HostBridgeInProcess.h"

namespace engine {

// Registering the same method again replaces its handler; a call already running goes on with its
// own copy.
void HostBridgeInProcess::registerMethod(const BridgeMethod& method, Handler handler) {
    m_handlers[keyOf(method)] = std::move(handler);
}

void HostBridgeInProcess::unregisterMethod(const BridgeMethod& method) { m_handlers.erase(keyOf(method)); }

std::optional<BridgeValue> HostBridgeInProcess::callStatic(const BridgeMethod& method, const BridgeArgs& args) {
    auto it = m_handlers.find(keyOf(method));
    if (it == m_handlers.end()) return std::nullopt;
    auto handler = it->second;  // the handler may register or remove methods
    return handler(args);
}

bool HostBridgeInProcess::hasMethod(const BridgeMethod& method) const { return m_handlers.contains(keyOf(method)); }

}  // namespace engine
