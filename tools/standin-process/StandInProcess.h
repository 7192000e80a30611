#pragma once
/// The stand-in server in a process of its own, on a free port, with its accounts in a folder of
/// its own; and a settings file that points the game at it. Stopped, and the folders it made
/// removed, at the end. It dies with the process that started it, even one that dies without
/// its destructors. Its error output (a line per request) goes to the starter's.

#include <sys/types.h>

#include <string>
#include <vector>

class StandInProcess {
public:
    struct Options {
        /// Where the stand-in keeps its accounts; empty for a fresh folder removed at the end.
        std::string dataDir;
        /// The routes a test uses to edit accounts and hold, replace or spoil replies.
        bool testHooks = true;
    };

    StandInProcess();
    explicit StandInProcess(const Options& options);
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    [[nodiscard]] bool running() const { return m_port > 0; }
    /// Why it is not running; empty when it is.
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] int port() const { return m_port; }
    /// The folder of the stand-in's accounts.
    [[nodiscard]] const std::string& dataDir() const { return m_dataDir; }
    /// The game's settings: every loopback address of the source settings on this port.
    [[nodiscard]] const std::string& settingsFile() const { return m_settingsFile; }
    /// A folder for the game's own data (device id, saved settings).
    [[nodiscard]] const std::string& gameDataDir() const { return m_gameDataDir; }
    /// Stops the process and waits for it; its wait status, -1 when it was not running.
    int stop();

    /// Runs the stand-in with these arguments to its end; its exit status (-1 when it did not
    /// exit by itself), and its error output in stderrText.
    static int runToEnd(const std::vector<std::string>& args, std::string& stderrText);
    /// A new empty folder under the temporary folder; empty when none can be made.
    static std::string makeTempDir();

private:
    bool makeFolders(const std::string& dataDir);
    bool launch(const Options& options);
    bool writeSettings();
    void fail(std::string why);

    pid_t m_pid = -1;
    int m_stdout = -1;
    int m_port = 0;
    std::string m_error;
    std::string m_root;
    std::string m_dataDir;
    std::string m_settingsFile;
    std::string m_gameDataDir;
};
