#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// One stand-in process for a test: started on a free port with its own data folder, stopped at the end.
class StandinProcess {
public:
    /// Starts the stand-in with the test hooks on, keeping its accounts in dataDir (a new temporary folder,
    /// removed at the end, when empty).
    explicit StandinProcess(const std::string& dataDir = "", bool testHooks = true);
    ~StandinProcess();
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    int port() const { return m_port; }
    const std::string& dataDir() const { return m_dataDir; }
    /// Stops the process and waits for it; its exit status.
    int stop();

    /// Runs the stand-in with these arguments to its end; its exit status, and its error output in stderrText.
    static int runToEnd(const std::vector<std::string>& args, std::string& stderrText);
    static std::string makeTempDir();

private:
    pid_t m_pid = -1;
    int m_port = 0;
    std::string m_dataDir;
    bool m_ownsDataDir = false;
};
