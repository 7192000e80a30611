/*
 * Starts a server as a child process and prepares a settings file that leads to it. The
 * constructor makes the folders, launches the child and waits for the line naming its port, then
 * writes the settings, which need that port. Problems are not thrown but kept by fail(), which
 * also stops the child, so callers check running() and error(). runToEnd() is separate and shares
 * only the exec step.
 */
#include "StandInProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <json/json.h>

namespace {

constexpr const char* kListening = "listening 127.0.0.1:";
// Also the exit status seen by runToEnd() when the binary cannot be executed.
constexpr int kExecFailed = 127;

// Reads one byte at a time so that nothing after the newline is taken from the pipe. If the writer
// closes its end first, the result is whatever came before, perhaps nothing.
std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

Json::Value parse(const std::string& text) {
    Json::Value out;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    if (!Json::parseFromStream(builder, in, &out, &errors)) return Json::Value();
    return out;
}

/// In the child: the stand-in with these arguments, `into` as the standard stream `stream` and
/// /dev/null as `silenced` (when given); never returns.
[[noreturn]] void execStandIn(std::vector<std::string> args, int into, int stream, int silenced, pid_t parent) {
    // A test that dies without its destructors (a sanitizer's abort) must not leave its stand-in
    // behind: it would hold the test's error output open, and the runner would wait on it for ever.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that dies after prctl(). If it died between fork() and
    // that call, the child already has another parent, and leaves here.
    if (::getppid() != parent) ::_exit(kExecFailed);
    ::dup2(into, stream);
    ::close(into);
    if (silenced >= 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, silenced);
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    // execv() finds the end of the list by this null. The other pointers lead into args, which is
    // this function's own copy and stays alive until the exec.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(kExecFailed);
}

}  // namespace

StandInProcess::StandInProcess() : StandInProcess(Options{}) {}

StandInProcess::StandInProcess(const Options& options) {
    if (!makeFolders(options.dataDir) || !launch(options)) return;
    if (!writeSettings()) fail("cannot write the game's settings for the stand-in");
}

StandInProcess::~StandInProcess() {
    // The child must be gone before its folder is removed, or it could still write there. A
    // dataDir given by the caller is not removed.
    stop();
    std::error_code ignored;
    if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
}

std::string StandInProcess::makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelno-standin-XXXXXX").string();
    // mkdtemp() fills in the X's within pattern itself, so on success pattern is the path of the
    // new folder.
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

bool StandInProcess::makeFolders(const std::string& dataDir) {
    m_root = makeTempDir();
    if (m_root.empty()) {
        fail("cannot make a folder for the stand-in");
        return false;
    }
    m_dataDir = dataDir.empty() ? m_root + "/standin" : dataDir;
    m_gameDataDir = m_root + "/game";
    std::error_code ec;
    std::filesystem::create_directories(m_dataDir, ec);
    std::filesystem::create_directories(m_gameDataDir, ec);
    return true;
}

bool StandInProcess::launch(const Options& options) {
    int out[2];
    if (::pipe(out) != 0) {
        fail("cannot make a pipe for the stand-in");
        return false;
    }
    // Port 0 leaves the choice of a free port to the system; the number comes back in the first
    // line of output.
    std::vector<std::string> args = {
        PELNO_STANDIN_BINARY, "--settings", PELNO_SETTINGS_FILE, "--data-dir", m_dataDir, "--port", "0"};
    if (options.testHooks) args.emplace_back("--test-hooks");
    // Taken before the fork, so that the child can compare it with its parent at that moment.
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(out[0]);
        execStandIn(std::move(args), out[1], STDOUT_FILENO, -1, parent);
    }
    ::close(out[1]);
    m_stdout = out[0];  // kept open: the stand-in may write more, and must not die of a closed pipe
    // The write end is closed above, so a child that dies early ends this read instead of blocking
    // it. A failed fork also arrives here, reads an empty line and is reported below.
    const std::string line = readLine(m_stdout);
    if (line.rfind(kListening, 0) != 0) {
        fail("the stand-in did not start: \"" + line + "\"");
        return false;
    }
    // The number follows the prefix directly: a line ending in ":54321" gives 54321.
    m_port = std::atoi(line.c_str() + std::string(kListening).size());
    return m_port > 0;
}

bool StandInProcess::writeSettings() {
    std::ifstream in(PELNO_SETTINGS_FILE);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value settings = parse(text.str());
    if (!settings.isObject()) return false;
    // Every loopback address moves to this stand-in's port; paths stay as they are.
    const std::regex loopback(R"(^(https?://127\.0\.0\.1):\d+)");
    // "$1" puts back the scheme and host, and the colon keeps the port's digits apart from the
    // group number. With port 54321, a value on port 8080 with path /login keeps its path and gets
    // 54321.
    const std::string port = "$1:" + std::to_string(m_port);
    // Only strings at the top level are rewritten; nested values are copied unchanged.
    for (const std::string& key : settings.getMemberNames())
        if (settings[key].isString()) settings[key] = std::regex_replace(settings[key].asString(), loopback, port);
    m_settingsFile = m_root + "/settings.json";
    std::ofstream file(m_settingsFile);
    file << settings.toStyledString();
    return bool(file);
}

void StandInProcess::fail(std::string why) {
    m_error = std::move(why);
    stop();
}

int StandInProcess::stop() {
    int status = -1;
    // The guard matters beyond repeated calls: kill() with -1, the value after a failed fork or an
    // earlier stop, would signal every process it may reach.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
    m_port = 0;
    // Closed only after the wait, so that the child can still write while it shuts down.
    if (m_stdout >= 0) ::close(m_stdout);
    m_stdout = -1;
    return status;
}

int StandInProcess::runToEnd(const std::vector<std::string>& args, std::string& stderrText) {
    int err[2];
    if (::pipe(err) != 0) return -1;
    std::vector<std::string> all = {PELNO_STANDIN_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(err[0]);
        execStandIn(std::move(all), err[1], STDERR_FILENO, STDOUT_FILENO, parent);
    }
    ::close(err[1]);
    // The pipe is drained to its end before waiting: a child with more output than the pipe holds
    // would block on writing and never exit.
    stderrText.clear();
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(err[0], buffer, sizeof buffer)) > 0) stderrText.append(buffer, static_cast<size_t>(n));
    ::close(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
