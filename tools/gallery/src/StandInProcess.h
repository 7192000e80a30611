#pragma once
/// The stand-in server in a process of its own, on a free port, with its test hooks and its own
/// accounts in a fresh folder; and a settings file that points the game at it. Stopped and its
/// folder removed at the end. The gallery and the journeys both start it this way.

#include <sys/types.h>

#include <string>

class StandInProcess {
public:
    StandInProcess();
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    [[nodiscard]] bool running() const { return m_port > 0; }
    /// Why it is not running; empty when it is.
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] int port() const { return m_port; }
    /// The game's settings: every loopback address of the source settings on this port.
    [[nodiscard]] const std::string& settingsFile() const { return m_settingsFile; }
    /// A folder for the game's own data (device id, saved settings).
    [[nodiscard]] const std::string& gameDataDir() const { return m_gameDataDir; }

private:
    bool makeFolders();
    bool launch();
    bool writeSettings();
    void fail(std::string why);
    void stop();

    pid_t m_pid = -1;
    int m_stdout = -1;
    int m_port = 0;
    std::string m_error;
    std::string m_root;
    std::string m_settingsFile;
    std::string m_gameDataDir;
};
