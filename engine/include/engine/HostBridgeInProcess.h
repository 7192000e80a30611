#pragma once
/// A host bridge backend whose methods are functions registered in this process, by class
/// path, name and signature: the desktop host's stand-in for the Java host, and tests.

#include <functional>
#include <map>
#include <tuple>

#include "engine/HostBridge.h"

namespace engine {

class HostBridgeInProcess : public HostBridgeBackend {
public:
    using Handler = std::function<BridgeValue(const BridgeArgs&)>;

    /// Registering the same method again replaces its handler.
    void registerMethod(const BridgeMethod& method, Handler handler);
    void unregisterMethod(const BridgeMethod& method);

    std::optional<BridgeValue> callStatic(const BridgeMethod& method, const BridgeArgs& args) override;
    [[nodiscard]] bool hasMethod(const BridgeMethod& method) const override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    static Key keyOf(const BridgeMethod& m) { return {m.cls, m.name, m.signature}; }
    std::map<Key, Handler> m_handlers;
};

}  // namespace engine
