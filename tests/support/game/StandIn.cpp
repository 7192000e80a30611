#include "StandIn.h"

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace game_test {

namespace {

constexpr const char* kListening = "listening 127.0.0.1:";
constexpr const char* kLoopback = "127.0.0.1";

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

std::string hookPath(const char* verb, const std::string& mod, const std::string& action) {
    return std::string("/_test/") + verb + "/" + mod + "/" + action;
}

}  // namespace

StandIn::StandIn() {
    char pattern[] = "/tmp/pelno-journey-XXXXXX";
    if (!::mkdtemp(pattern)) {
        ADD_FAILURE() << "cannot make a folder for the stand-in";
        return;
    }
    m_root = pattern;
    const std::string accounts = m_root + "/standin";
    m_gameDataDir = m_root + "/game";
    std::filesystem::create_directories(accounts);
    std::filesystem::create_directories(m_gameDataDir);

    int out[2];
    if (::pipe(out) != 0) {
        ADD_FAILURE() << "cannot make a pipe for the stand-in";
        return;
    }
    std::vector<std::string> args = {
        PELNO_STANDIN_BINARY, "--settings", PELNO_SETTINGS_FILE, "--data-dir", accounts, "--port", "0", "--test-hooks"};
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    m_stdout = out[0];  // kept open: the stand-in may write more, and must not die of a closed pipe
    const std::string line = readLine(m_stdout);
    if (line.rfind(kListening, 0) != 0) {
        ADD_FAILURE() << "the stand-in did not start: \"" << line << "\"";
        stop();
        return;
    }
    m_port = std::atoi(line.c_str() + std::string(kListening).size());
    if (!writeSettings()) ADD_FAILURE() << "cannot write the game's settings for the stand-in";
}

StandIn::~StandIn() {
    stop();
    std::error_code ignored;
    if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
}

void StandIn::stop() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
    m_port = 0;
    if (m_stdout >= 0) ::close(m_stdout);
    m_stdout = -1;
}

bool StandIn::writeSettings() {
    std::ifstream in(PELNO_SETTINGS_FILE);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value settings = parse(text.str());
    if (!settings.isObject()) return false;
    // Every loopback address moves to this stand-in's port; paths stay as they are.
    const std::regex loopback(R"(^(https?://127\.0\.0\.1):\d+)");
    const std::string port = "$1:" + std::to_string(m_port);
    for (const std::string& key : settings.getMemberNames())
        if (settings[key].isString()) settings[key] = std::regex_replace(settings[key].asString(), loopback, port);
    m_settingsFile = m_root + "/settings.json";
    std::ofstream out(m_settingsFile);
    out << settings.toStyledString();
    return bool(out);
}

Json::Value StandIn::getJson(const std::string& path) const {
    httplib::Client client(kLoopback, m_port);
    auto reply = client.Get(path);
    if (!reply || reply->status != 200) return Json::Value();
    return parse(reply->body);
}

bool StandIn::post(const std::string& path, const std::string& body, Json::Value* parsed) {
    httplib::Client client(kLoopback, m_port);
    auto reply = client.Post(path, body, "application/json");
    if (!reply || reply->status != 200) {
        ADD_FAILURE() << "stand-in hook " << path << " failed" << (reply ? ": " + reply->body : std::string());
        return false;
    }
    if (parsed) *parsed = parse(reply->body);
    return true;
}

Json::Value StandIn::account(const std::string& name) const { return getJson("/_test/account/" + name); }

Json::Value StandIn::editAccount(const std::string& name, const Json::Value& patch) {
    Json::Value result;
    Json::StreamWriterBuilder writer;
    if (!post("/_test/account/" + name, Json::writeString(writer, patch), &result)) return Json::Value();
    return result;
}

bool StandIn::hold(const std::string& mod, const std::string& action) {
    return post(hookPath("hold", mod, action), "");
}

bool StandIn::release(const std::string& mod, const std::string& action) {
    return post(hookPath("release", mod, action), "");
}

int StandIn::heldCount(const std::string& mod, const std::string& action) const {
    const Json::Value state = getJson(hookPath("hold", mod, action));
    return state["waiting"].isNumeric() ? state["waiting"].asInt() : 0;
}

bool StandIn::replace(const std::string& mod, const std::string& action, const std::string& body) {
    return post(hookPath("replace", mod, action), body);
}

bool StandIn::replaceHeroTable(const std::string& text, int version) {
    return post("/_test/hero-table?version=" + std::to_string(version), text);
}

Json::Value StandIn::requests() const { return getJson("/_test/requests"); }

Json::Value StandIn::reports() const { return getJson("/_test/reports"); }

}  // namespace game_test
