#pragma once
/// Plays the Java host on the desktop: answers the game's host calls through the in-process
/// bridge (device id, language, platform login as the chosen account, payment, logout, exit,
/// forum, upgrade) and reports back through the game's entry points, always in a later frame.
/// It never opens an address: a forum or an upgrade is only written to the log.

#include <functional>
#include <string>
#include <vector>

#include "engine/HostBridge.h"

namespace engine {
class HostBridgeInProcess;
}

class DesktopPlatform {
public:
    /// The host class whose static methods the game calls.
    static constexpr const char* kHostClass = "com/halvik/pelno/kq/PelnoKq";
    /// The game's entry points that the host reports to.
    static constexpr const char* kLoginDone = "Java_com_halvik_pelno_kq_PelnoKq_loginKq";
    static constexpr const char* kPayDone = "Java_com_halvik_pelno_kq_PelnoKq_paySecess";
    static constexpr const char* kLogoutDone = "Java_com_halvik_pelno_kq_PelnoKq_logoutKq";
    static constexpr const char* kLanguage = "zh_cn";
    static constexpr const char* kDeviceIdFile = "device_id";

    struct Method {
        const char* name;
        const char* signature;
        engine::BridgeValue (DesktopPlatform::*handler)(const engine::BridgeArgs&);
    };

    DesktopPlatform(std::string dataDir, std::string account);
    /// Registers every method of the table below with the bridge.
    void install(engine::HostBridgeInProcess& bridge);
    static const std::vector<Method>& methods();

    /// The device id kept in the data folder, made once per installation.
    [[nodiscard]] std::string deviceId();
    /// Calls one of the game's entry points in the next frame; false when the game has none.
    using EntryCaller = std::function<bool(const char* entryPoint)>;
    void setEntryCaller(EntryCaller caller) { m_callEntry = std::move(caller); }
    /// The account that the next platform login is as (another player picking up the device).
    void setAccount(std::string account) { m_account = std::move(account); }
    /// What the forum and upgrade calls have shown, for tests.
    [[nodiscard]] const std::vector<std::string>& notices() const { return m_notices; }

private:
    engine::BridgeValue getDeviceId(const engine::BridgeArgs&);
    engine::BridgeValue getCurrentLanguage(const engine::BridgeArgs&);
    engine::BridgeValue upgradeApp(const engine::BridgeArgs&);
    engine::BridgeValue login(const engine::BridgeArgs&);
    engine::BridgeValue logOut(const engine::BridgeArgs&);
    engine::BridgeValue exitGame(const engine::BridgeArgs&);
    engine::BridgeValue pay(const engine::BridgeArgs&);
    engine::BridgeValue openBBS(const engine::BridgeArgs&);
    engine::BridgeValue floatButton(const engine::BridgeArgs&);
    engine::BridgeValue getSID(const engine::BridgeArgs&);
    engine::BridgeValue keyBack(const engine::BridgeArgs&);
    engine::BridgeValue noteValue(const engine::BridgeArgs&);

    void reportLater(const char* entryPoint);
    /// The game server's address from the settings the game was started with; empty when unknown.
    [[nodiscard]] static std::string gameServerAddress();
    /// Tells the game server, as the platform's own server would, that the order is paid; the
    /// game hears of the payment only once the server has credited it.
    void reportPaidOrder(int money, const std::string& orderId);
    void notice(std::string line);

    std::string m_dataDir;
    std::string m_account;
    std::string m_deviceId;
    std::string m_session;
    EntryCaller m_callEntry;
    std::vector<std::string> m_notices;
};

/// Finds an entry point among the loaded libraries and calls it as the Java host would
/// (the entry points use nothing of what they are passed).
bool callGameEntryPoint(const char* name);
