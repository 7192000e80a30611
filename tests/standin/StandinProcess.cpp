#include "StandinProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* kListening = "listening 127.0.0.1:";

// The pointers borrow the strings' own buffers, so args must stay alive and unchanged until execv,
// which also needs the closing null.
std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

// Reads byte by byte so as to return at the newline while the child runs on; at end of file it
// returns what came, perhaps nothing.
std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

}  // namespace

std::string StandinProcess::makeTempDir() {
    char pattern[] = "/tmp/pelno-standin-test-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

StandinProcess::StandinProcess(const std::string& dataDir, bool testHooks)
    : m_dataDir(dataDir.empty() ? makeTempDir() : dataDir), m_ownsDataDir(dataDir.empty()) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> args = {
        PELNO_STANDIN_BINARY, "--settings", PELNO_SETTINGS_FILE, "--data-dir", m_dataDir, "--port", "0"};
    if (testHooks) args.push_back("--test-hooks");
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
        (void)quiet;
        auto argv = argvOf(args);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent's write end is closed by now, so a child that dies silently ends this read
    // instead of blocking it.
    const std::string line = readLine(out[0]);
    ::close(out[0]);
    if (line.rfind(kListening, 0) != 0) {
        // A constructor that throws runs no destructor, so the child is reaped here.
        stop();
        throw std::runtime_error("the stand-in did not start: \"" + line + "\"");
    }
    m_port = std::atoi(line.c_str() + std::string(kListening).size());
}

StandinProcess::~StandinProcess() {
    stop();
    std::error_code ignored;
    if (m_ownsDataDir) std::filesystem::remove_all(m_dataDir, ignored);
}

int StandinProcess::stop() {
    if (m_pid <= 0) return -1;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    // This is the raw wait status, to be read with WIFEXITED and WEXITSTATUS.
    return status;
}

int StandinProcess::runToEnd(const std::vector<std::string>& args, std::string& stderrText) {
    int err[2];
    if (::pipe(err) != 0) throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> all = {PELNO_STANDIN_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::close(err[1]);
        std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
        (void)quiet;
        auto argv = argvOf(all);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(err[1]);
    // Drained before waitpid: a child blocked on a full pipe would never exit.
    stderrText.clear();
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(err[0], buffer, sizeof buffer)) > 0) stderrText.append(buffer, static_cast<size_t>(n));
    ::close(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
