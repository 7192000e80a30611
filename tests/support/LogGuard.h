#pragma once
/// Fails the running test on any log line of a missing thing (or any error line) that the
/// test did not announce with expect().

#include <string>
#include <vector>

namespace testing_support {

class LogGuard {
public:
    /// The next line containing `fragment` is expected and passes.
    static void expect(const std::string& fragment);
    /// Lines seen so far in this test.
    static const std::vector<std::string>& lines();
    static void clear();
    /// Installs the guard; called once by the test main.
    static void install();
    /// Stops watching and removes the sink: after the last test, and at exit.
    static void uninstall();
    /// Checks that every expected line arrived; called after each test.
    static void verify();
};

}  // namespace testing_support
