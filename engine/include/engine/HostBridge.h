#pragma once
/// The bridge to the program that hosts the game: static calls on the host's classes, found by
/// class path, method name and type signature ("(ILjava/lang/String;)V"). Which host answers is
/// a pluggable backend: the desktop host registers handlers in process; a Java host is another.
/// A method that no backend offers is reported, the call does nothing and a result is empty.
/// Also carries what the host was started with.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One argument or result of a host call: void (monostate), int, bool or text.
using BridgeValue = std::variant<std::monostate, int, bool, std::string>;
using BridgeArgs = std::vector<BridgeValue>;

struct BridgeMethod {
    std::string cls;
    std::string name;
    std::string signature;
};

/// Whoever answers host calls.
class HostBridgeBackend {
public:
    virtual ~HostBridgeBackend() = default;
    /// Runs the method; nullopt when the host has no such method.
    virtual std::optional<BridgeValue> callStatic(const BridgeMethod& method, const BridgeArgs& args) = 0;
    [[nodiscard]] virtual bool hasMethod(const BridgeMethod& method) const = 0;
};

/// What the host was started with; the game reads it at launch.
struct HostLaunchOptions {
    std::string settingsFile;
    std::string dataDir;
    std::string account;
    std::string page;
    /// The built package's folder; empty for the working directory.
    std::string packageDir;
};

class HostBridge {
public:
    static HostBridge& get();

    /// Replaces the backend; null leaves the bridge with none (every method missing).
    void setBackend(std::unique_ptr<HostBridgeBackend> backend);
    [[nodiscard]] HostBridgeBackend* backend() const { return m_backend.get(); }

    [[nodiscard]] bool hasMethod(std::string_view cls, std::string_view name, std::string_view sig) const;

    /// The general call: checks the arguments and the result against the signature;
    /// nullopt when the method is missing or the call does not fit its signature.
    std::optional<BridgeValue> call(std::string_view cls, std::string_view name, std::string_view sig,
                                    const BridgeArgs& args);

    /// Returns whether the method was found and called.
    template <class... A>
    bool callStaticVoid(std::string_view cls, std::string_view name, std::string_view sig, A&&... args) {
        return call(cls, name, sig, pack(std::forward<A>(args)...)).has_value();
    }
    /// Empty text when the method is missing.
    template <class... A>
    std::string callStaticString(std::string_view cls, std::string_view name, std::string_view sig, A&&... args) {
        return valueOr<std::string>(call(cls, name, sig, pack(std::forward<A>(args)...)), {});
    }
    /// 0 when the method is missing.
    template <class... A>
    int callStaticInt(std::string_view cls, std::string_view name, std::string_view sig, A&&... args) {
        return valueOr<int>(call(cls, name, sig, pack(std::forward<A>(args)...)), 0);
    }
    /// false when the method is missing.
    template <class... A>
    bool callStaticBool(std::string_view cls, std::string_view name, std::string_view sig, A&&... args) {
        return valueOr<bool>(call(cls, name, sig, pack(std::forward<A>(args)...)), false);
    }

    void setLaunchOptions(HostLaunchOptions options) { m_launch = std::move(options); }
    [[nodiscard]] const HostLaunchOptions& launchOptions() const { return m_launch; }

    /// The kinds a signature's arguments and result stand for (J-style letters: I, Z, V and
    /// Ljava/lang/String;); false for a malformed signature or another type.
    static bool parseSignature(std::string_view sig, std::vector<std::size_t>& argKinds, std::size_t& resultKind);

private:
    HostBridge() = default;

    static BridgeValue toValue(int v) { return v; }
    static BridgeValue toValue(bool v) { return v; }
    static BridgeValue toValue(std::string v) { return v; }
    static BridgeValue toValue(std::string_view v) { return std::string(v); }
    static BridgeValue toValue(const char* v) { return std::string(v ? v : ""); }
    template <class... A>
    static BridgeArgs pack(A&&... args) {
        return BridgeArgs{toValue(std::forward<A>(args))...};
    }
    template <class T>
    static T valueOr(const std::optional<BridgeValue>& v, T fallback) {
        if (v)
            if (auto* p = std::get_if<T>(&*v)) return *p;
        return fallback;
    }

    std::unique_ptr<HostBridgeBackend> m_backend;
    HostLaunchOptions m_launch;
};

}  // namespace engine
