/*
 * Calls static methods of the host platform by class, name and JNI-style signature, through a
 * backend that can be exchanged. call parses the signature, checks the arguments against it, asks
 * the backend and then checks the type of the answer. An empty optional means the call failed,
 * while a void method that worked answers with a value of kind 0. Problems are logged once for
 * each distinct message.
 */
#include "engine/HostBridge.h"

#include <set>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

/// Index into BridgeValue of the type that one signature element names.
std::optional<std::size_t> kindAt(std::string_view sig, std::size_t& pos) {
    // pos moves only when a type is recognised, which lets parseSignature demand that it ends
    // exactly at the end of the text.
    if (pos >= sig.size()) return std::nullopt;
    switch (sig[pos]) {
        case 'V':
            ++pos;
            return 0;
        case 'I':
            ++pos;
            return 1;
        case 'Z':
            ++pos;
            return 2;
        case 'L':
            if (sig.substr(pos).starts_with(kStringType)) {
                pos += kStringType.size();
                return 3;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

/// Logs one line per method and kind of problem, so a loop of calls does not flood the log.
void reportOnce(LogLevel level, const std::string& line) {
    static std::set<std::string> seen;
    if (seen.insert(line).second) logLine(level, line);
}

}  // namespace

HostBridge& HostBridge::get() {
    static HostBridge bridge;
    return bridge;
}

void HostBridge::setBackend(std::unique_ptr<HostBridgeBackend> backend) { m_backend = std::move(backend); }

// "(ILjava/lang/String;)V" gives argKinds 1 and 3 and resultKind 0. Void as an argument, an
// unknown type or text after the result type is refused. On failure argKinds may hold the types
// read so far, and resultKind is left as it was.
bool HostBridge::parseSignature(std::string_view sig, std::vector<std::size_t>& argKinds, std::size_t& resultKind) {
    argKinds.clear();
    if (sig.empty() || sig[0] != '(') return false;
    std::size_t pos = 1;
    while (pos < sig.size() && sig[pos] != ')') {
        auto kind = kindAt(sig, pos);
        if (!kind || *kind == 0) return false;
        argKinds.push_back(*kind);
    }
    if (pos >= sig.size()) return false;
    ++pos;
    auto result = kindAt(sig, pos);
    if (!result || pos != sig.size()) return false;
    resultKind = *result;
    return true;
}

bool HostBridge::hasMethod(std::string_view cls, std::string_view name, std::string_view sig) const {
    return m_backend && m_backend->hasMethod({std::string(cls), std::string(name), std::string(sig)});
}

std::optional<BridgeValue> HostBridge::call(std::string_view cls, std::string_view name, std::string_view sig,
                                            const BridgeArgs& args) {
    const BridgeMethod method{std::string(cls), std::string(name), std::string(sig)};
    const std::string where = fmt::format("{}.{}{}", cls, name, sig);
    std::vector<std::size_t> kinds;
    std::size_t resultKind = 0;
    if (!parseSignature(sig, kinds, resultKind)) {
        reportOnce(LogLevel::Error, fmt::format("host call with an unusable signature: {}", where));
        return std::nullopt;
    }
    bool fits = kinds.size() == args.size();
    for (std::size_t i = 0; fits && i < args.size(); ++i) fits = args[i].index() == kinds[i];
    if (!fits) {
        reportOnce(LogLevel::Error, fmt::format("host call whose arguments do not fit its signature: {}", where));
        return std::nullopt;
    }
    // Having no backend is treated like a missing method: a warning and an empty result.
    std::optional<BridgeValue> result = m_backend ? m_backend->callStatic(method, args) : std::nullopt;
    if (!result) {
        reportOnce(LogLevel::Warning, fmt::format("host method missing: {}", where));
        return std::nullopt;
    }
    if (result->index() != resultKind) {
        reportOnce(LogLevel::Error, fmt::format("host method answered with the wrong type: {}", where));
        // A void method that returned something has still run, so the stray value is dropped and
        // the call counts as done. For other result types a mismatch is a failure.
        return resultKind == 0 ? std::optional<BridgeValue>(BridgeValue{}) : std::nullopt;
    }
    return result;
}

}  // namespace engine
