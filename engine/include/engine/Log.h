#pragma once
/// The engine's log. Every line goes to standard error and to the installed sink; tests
/// install a sink that fails on unexpected lines.

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void logLine(LogLevel level, std::string_view text);
/// Replaces the sink; returns the previous one.
LogSink setLogSink(LogSink sink);
/// Lines of a missing thing (picture, text, layout member): tests fail on these unless expected.
void logMissing(std::string_view text);

template <class... Args>
void logInfo(fmt::format_string<Args...> f, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> f, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void logError(fmt::format_string<Args...> f, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine
