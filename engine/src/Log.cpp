#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
// Never destroyed: a node torn down at exit may still log, after every other static has gone.
LogSink& sink() {
    static LogSink& s = *new LogSink;
    return s;
}
const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}
}  // namespace

void logLine(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
    if (auto& s = sink()) s(level, text);
}

LogSink setLogSink(LogSink s) {
    std::swap(sink(), s);
    return s;
}

void logMissing(std::string_view text) { logLine(LogLevel::Warning, fmt::format("missing: {}", text)); }

}  // namespace engine
