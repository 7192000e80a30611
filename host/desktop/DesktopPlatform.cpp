#include "DesktopPlatform.h"

#include <dlfcn.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

#include <json/json.h>

#include "engine/Callback.h"
#include "engine/Director.h"
#include "engine/HostBridgeInProcess.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

constexpr std::size_t kDeviceIdBytes = 16;
constexpr int kServerSuccessAbove = 2000;

/// Percent-encodes a query value.
std::string encoded(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

bool isDeviceId(const std::string& s) {
    return s.size() == kDeviceIdBytes * 2 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string randomDeviceId() {
    std::random_device dice;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < kDeviceIdBytes; ++i) {
        const unsigned byte = dice() & 0xff;
        id += kHex[byte >> 4];
        id += kHex[byte & 0xf];
    }
    return id;
}

/// Writes through a temporary file and a rename, so a crash never leaves half an id.
bool writeAtomically(const std::filesystem::path& path, const std::string& text) {
    const auto temp = std::filesystem::path(path).concat(".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

std::string textArg(const engine::BridgeArgs& args, std::size_t i) {
    if (i < args.size())
        if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}

int intArg(const engine::BridgeArgs& args, std::size_t i) {
    if (i < args.size())
        if (auto* v = std::get_if<int>(&args[i])) return *v;
    return 0;
}

}  // namespace

bool callGameEntryPoint(const char* name) {
    using Entry = void (*)(void*, void*);
    void* symbol = dlsym(RTLD_DEFAULT, name);
    if (!symbol) {
        engine::logWarning("the game has no entry point {}", name);
        return false;
    }
    reinterpret_cast<Entry>(symbol)(nullptr, nullptr);
    return true;
}

DesktopPlatform::DesktopPlatform(std::string dataDir, std::string account)
    : m_dataDir(std::move(dataDir)), m_account(std::move(account)), m_callEntry(callGameEntryPoint) {}

const std::vector<DesktopPlatform::Method>& DesktopPlatform::methods() {
    static const std::vector<Method> table = {
        {"getDeviceId", "()Ljava/lang/String;", &DesktopPlatform::getDeviceId},
        {"getCurrentLanguage", "()Ljava/lang/String;", &DesktopPlatform::getCurrentLanguage},
        {"upgradeApp", "(Ljava/lang/String;)V", &DesktopPlatform::upgradeApp},
        {"login", "()V", &DesktopPlatform::login},
        {"logOut", "()V", &DesktopPlatform::logOut},
        {"exitGame", "()V", &DesktopPlatform::exitGame},
        {"pay", "(ILjava/lang/String;)V", &DesktopPlatform::pay},
        {"openBBS", "()V", &DesktopPlatform::openBBS},
        {"showFloatBtn", "()V", &DesktopPlatform::floatButton},
        {"hideFloatBtn", "()V", &DesktopPlatform::floatButton},
        {"getSID", "()Ljava/lang/String;", &DesktopPlatform::getSID},
        {"keyBack", "()V", &DesktopPlatform::keyBack},
        {"setServerName", "(Ljava/lang/String;)V", &DesktopPlatform::noteValue},
        {"setUserId", "(Ljava/lang/String;)V", &DesktopPlatform::noteValue},
        {"setUserName", "(Ljava/lang/String;)V", &DesktopPlatform::noteValue},
    };
    return table;
}

void DesktopPlatform::install(engine::HostBridgeInProcess& bridge) {
    for (const Method& m : methods()) {
        auto handler = m.handler;
        bridge.registerMethod({kHostClass, m.name, m.signature},
                              [this, handler](const engine::BridgeArgs& args) { return (this->*handler)(args); });
    }
}

std::string DesktopPlatform::deviceId() {
    if (!m_deviceId.empty()) return m_deviceId;
    const auto path = std::filesystem::path(m_dataDir) / kDeviceIdFile;
    std::ifstream in(path);
    std::string stored;
    if (in >> stored && isDeviceId(stored)) return m_deviceId = stored;
    m_deviceId = randomDeviceId();
    if (!writeAtomically(path, m_deviceId + "\n")) engine::logWarning("could not keep the device id in {}", m_dataDir);
    return m_deviceId;
}

void DesktopPlatform::notice(std::string line) {
    engine::logInfo("[host] {}", line);
    m_notices.push_back(std::move(line));
}

void DesktopPlatform::reportLater(const char* entryPoint) {
    auto call = m_callEntry;
    engine::Scheduler::get().schedule(engine::Callback<float>::function([call, entryPoint](float) {
                                          if (call) call(entryPoint);
                                      }),
                                      0, 0);
}

engine::BridgeValue DesktopPlatform::getDeviceId(const engine::BridgeArgs&) { return deviceId(); }

engine::BridgeValue DesktopPlatform::getCurrentLanguage(const engine::BridgeArgs&) { return std::string(kLanguage); }

engine::BridgeValue DesktopPlatform::upgradeApp(const engine::BridgeArgs& args) {
    notice("an upgrade is offered at " + textArg(args, 0) + " (not opened here)");
    return {};
}

engine::BridgeValue DesktopPlatform::login(const engine::BridgeArgs&) {
    m_session = m_account;
    notice("platform login (the account is the session id, so it stays out of the log)");
    reportLater(kLoginDone);
    return {};
}

engine::BridgeValue DesktopPlatform::logOut(const engine::BridgeArgs&) {
    // The game asked for it, so the game already knows: no report back.
    m_session.clear();
    notice("platform logout");
    return {};
}

engine::BridgeValue DesktopPlatform::exitGame(const engine::BridgeArgs&) {
    notice("platform exit");
    engine::Director::get().end();
    return {};
}

engine::BridgeValue DesktopPlatform::pay(const engine::BridgeArgs& args) {
    const int money = intArg(args, 0);
    const std::string orderId = textArg(args, 1);
    notice(fmt::format("payment of {} for order {}", money, orderId));
    reportPaidOrder(money, orderId);
    return {};
}

std::string DesktopPlatform::gameServerAddress() {
    std::ifstream in(engine::HostBridge::get().launchOptions().settingsFile);
    Json::Value settings;
    Json::CharReaderBuilder reader;
    std::string errors;
    if (!in || !Json::parseFromStream(reader, in, &settings, &errors) || !settings.isObject()) return {};
    const Json::Value& address = settings["gameServer"];
    return address.isString() ? address.asString() : std::string();
}

void DesktopPlatform::reportPaidOrder(int money, const std::string& orderId) {
    const std::string server = gameServerAddress();
    if (server.empty() || orderId.empty()) {
        notice("the payment cannot be reported: no game server or no order");
        return;
    }
    const std::string url =
        fmt::format("{}mod=Pay&do=platformPaid&orderId={}&money={}", server, encoded(orderId), money);
    auto call = m_callEntry;
    engine::HttpClient::get().get(
        url, engine::HttpRequest::Handler::function([call](const engine::HttpResponse& r) {
            Json::Value reply;
            Json::CharReaderBuilder reader;
            std::string errors;
            const std::string text = r.text();
            std::unique_ptr<Json::CharReader> parse(reader.newCharReader());
            const bool json = r.succeeded && parse->parse(text.data(), text.data() + text.size(), &reply, &errors);
            const Json::Value& code = json && reply.isObject() ? reply["code"] : Json::Value::nullSingleton();
            if (!code.isIntegral() || code.asInt() <= kServerSuccessAbove) {
                engine::logWarning("[host] the game server did not credit the payment");
                return;
            }
            if (call) call(kPayDone);
        }));
}

engine::BridgeValue DesktopPlatform::openBBS(const engine::BridgeArgs&) {
    notice("the forum would open here (not opened)");
    return {};
}

engine::BridgeValue DesktopPlatform::floatButton(const engine::BridgeArgs&) { return {}; }

engine::BridgeValue DesktopPlatform::getSID(const engine::BridgeArgs&) { return m_session; }

engine::BridgeValue DesktopPlatform::keyBack(const engine::BridgeArgs&) {
    notice("back key on the home page");
    return {};
}

engine::BridgeValue DesktopPlatform::noteValue(const engine::BridgeArgs& args) {
    engine::logInfo("[host] noted {}", textArg(args, 0));
    return {};
}
