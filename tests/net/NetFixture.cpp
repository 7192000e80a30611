#include "NetFixture.h"

#include <httplib.h>

#include <algorithm>
#include <filesystem>

#include "Data/PlayerStores.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "net/Server.h"

namespace {
constexpr int kWaitMs = 5;

/// The handler target of a test login.
class LoginTarget : public engine::Ref {
public:
    int code = 0;
    bool done = false;
    std::string hashKey, clientId;
    void User_Self_loginHandler(int c, JsonView data) {
        code = c;
        done = true;
        hashKey = data["hashKey"].asString();
        clientId = data["clientId"].asString();
    }
};
}  // namespace

void NetFixture::SetUp() {
    auto& files = engine::FileUtils::get();
    files.setPackageRoot(PELNO_PACKAGE_DIR);
    m_writable = StandInProcess::makeTempDir();
    files.setWritableDir(m_writable);
    ASSERT_TRUE(GameSettings::load(PELNO_SETTINGS_FILE));
    Server::Presenter p;
    p.waiting = [this] { m_shown.push_back("waiting"); };
    p.waitingEnd = [this] { m_shown.push_back("waitingEnd"); };
    p.prompt = [this](const std::string& text) { m_shown.push_back("prompt: " + text); };
    p.upgrade = [this](const std::string& address, bool forced) {
        m_shown.push_back("upgrade: " + address + (forced ? " forced" : ""));
    };
    Server::setPresenter(p);
}

void NetFixture::TearDown() {
    PlayerStores::logout();
    step(kFrame);
    m_standin.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_writable, ignored);
}

void NetFixture::startStandin() {
    m_standin = std::make_unique<StandInProcess>();
    ASSERT_TRUE(m_standin->running()) << m_standin->error();
    const std::string base = "http://127.0.0.1:" + std::to_string(m_standin->port());
    // Starts from the loaded settings, so that the signing key and the login placeholder stay as
    // they are and only the addresses change.
    GameSettings s = GameSettings::get();
    s.gameServer = base + "/www/kq/release/api.php?";
    s.contentServer = base + "/";
    s.reportServer = base + "/log.php";
    GameSettings::set(s);
    Server::setPostUrl(s.gameServer);
}

void NetFixture::step(float seconds) {
    // Half a frame is taken off because t is a sum of rounded floats. With seconds equal to
    // kFrame, the loop runs at t = 0 and stops at t = kFrame, giving exactly one frame; a sum that
    // lands just short of the end adds no extra one.
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
        engine::Scheduler::get().update(kFrame);
        engine::AutoreleasePool::current().drain();
    }
}

bool NetFixture::runUntil(const std::function<bool()>& pred, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no time. The
    // default of 3000 frames is 50 seconds of engine time, which is less than the link's 60 second
    // time-out.
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        engine::HttpClient::get().waitForActivity(kWaitMs);
        step(kFrame);
    }
    return pred();
}

int NetFixture::hook(const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", m_standin->port());
    auto result = client.Post(path, body, "application/json");
    // A result without a response, such as a refused connection, gives 0, which no HTTP status
    // equals.
    return result ? result->status : 0;
}

std::string NetFixture::hookGet(const std::string& path) {
    httplib::Client client("127.0.0.1", m_standin->port());
    auto result = client.Get(path);
    return result ? result->body : std::string();
}

int NetFixture::login(const std::string& account) {
    const std::string placeholder = GameSettings::get().loginPlaceholder;
    engine::RefPtr<LoginTarget> target = engine::makeWith<LoginTarget>();
    Server::request("User_Self", "login",
                    {{"serverId", 1},
                     {"udid", "device-" + account},
                     {"sessionKey", account},
                     {"email", placeholder},
                     {"password", placeholder}},
                    target.get(), &LoginTarget::User_Self_loginHandler);
    if (!runUntil([&] { return target->done; })) return 0;
    // Signing starts only after a successful reply; a refused login leaves the current keys alone,
    // and a login that never answers returns 0 above.
    if (target->code > Server::kSuccessAbove) Server::encrypt(target->hashKey, target->clientId);
    return target->code;
}
