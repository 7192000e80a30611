#include "LogGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace testing_support {

namespace {
// Never destroyed, and watched only until the last test has ended: what is torn down at exit (a
// scene that a singleton held, a page's destructor) may log after the test framework has gone.
std::vector<std::string>& g_lines = *new std::vector<std::string>;
std::vector<std::string>& g_expected = *new std::vector<std::string>;
bool g_watching = false;

void onLine(engine::LogLevel level, std::string_view text) {
    if (!g_watching) return;
    g_lines.emplace_back(text);
    const bool watched = level == engine::LogLevel::Error || text.starts_with("missing:");
    if (!watched) return;
    auto it = std::find_if(g_expected.begin(), g_expected.end(),
                           [&](const std::string& f) { return text.find(f) != std::string_view::npos; });
    if (it != g_expected.end()) {
        g_expected.erase(it);
        return;
    }
    ADD_FAILURE() << "unexpected log line: " << text;
}

class Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { LogGuard::clear(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        LogGuard::verify();
        // Let go of the scene and of what the last frame autoreleased, so leaks are real leaks.
        engine::Director::get().runWithScene(nullptr);
        engine::AutoreleasePool::current().drain();
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { LogGuard::uninstall(); }
};
}  // namespace

void LogGuard::expect(const std::string& fragment) { g_expected.push_back(fragment); }

const std::vector<std::string>& LogGuard::lines() { return g_lines; }

void LogGuard::clear() {
    g_lines.clear();
    g_expected.clear();
}

void LogGuard::install() {
    g_watching = true;
    engine::setLogSink(onLine);
    std::atexit(uninstall);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

void LogGuard::uninstall() {
    g_watching = false;
    engine::setLogSink(nullptr);
}

void LogGuard::verify() {
    for (auto& e : g_expected) ADD_FAILURE() << "expected log line never came: " << e;
    g_expected.clear();
}

}  // namespace testing_support
