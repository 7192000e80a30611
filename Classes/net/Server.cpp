/*
 * Lines up game-server calls and lets one at a time reach the network, with queue, session, clock
 * and presenter held in one `LinkState`. `request` appends a call and `next` starts it once
 * nothing is in flight. The call takes its address from `encodeURL`, passes a JSON object reply
 * through `applyEnvelope` and reports to `finished`, which starts the following one. Signing needs
 * a hash key and a client id other than "0", so the session must be set before a call starts, not
 * merely before it is queued. Error reports bypass the queue.
 */
#include "net/Server.h"

#include <algorithm>
#include <array>
#include <deque>

#include "Conf/HeroConfig.h"
#include "Data/FriendsModel.h"
#include "Data/PNUserData.h"
#include "Data/RealmsModel.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "frame/CMD5.h"
#include "frame/PageBase.h"
#include "frame/View.h"
#include "net/DownLoadManager.h"
#include "net/GameSettings.h"
#include "net/PNHttpClient.h"
#include "net/PlatformFlags.h"
#include "net/SecretMask.h"

namespace {

constexpr const char* kLoggedOutClientId = "0";

/// The link's one hidden state.
struct LinkState {
    // `encodeURL` appends the query directly, so this text must already end where a query can
    // begin.
    std::string postUrl;
    std::string hashKey;
    // A pair: the server's last `ts` and the local second at which it was applied. They are
    // written together, since `getTime` uses their difference.
    std::int64_t serverTime = 0;
    std::int64_t localAtServerTime = 0;
    std::deque<engine::RefPtr<ServerCall>> queue;
    engine::RefPtr<ServerCall> current;
    // Whether the link has asked for the waiting layer; it stays true between consecutive calls,
    // so the layer is not taken down while the queue still has work.
    bool waiting = false;
    std::uint64_t sent = 0;
    int platformTag = 0;
    Server::Presenter presenter;
};

// The state is built on first use, so it does not depend on the initialisation order of other
// static objects.
LinkState& link() {
    static LinkState state;
    return state;
}

Server::Presenter defaultPresenter() {
    Server::Presenter p;
    p.waiting = [] { View::waiting(); };
    p.waitingEnd = [] { View::waitingEnd(); };
    p.prompt = [](const std::string& text) { View::prompt(text); };
    p.upgrade = [](const std::string& address, bool forced) {
        engine::logInfo("[Server] upgrade to {} (forced {})", address, forced);
    };
    return p;
}

// Explicit ASCII ranges keep the result independent of the locale, which `isalnum` would not.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Only numeric members touch their flag: 0 clears it, 3 sets it, and an absent one leaves the
// earlier state standing.
void applyEventStatus(JsonView status) {
    auto* user = PNUserData::getInstance();
    auto flag = [&](const char* name, void (PNUserData::*set)(bool)) {
        const JsonView v = status[name];
        if (v.isNumber()) (user->*set)(v.asDouble() > 0);
    };
    flag("lottery", &PNUserData::setHasNewlottery);
    flag("operator", &PNUserData::setHasNewOperator);
    flag("activity", &PNUserData::setHasNewActivity);
    flag("message", &PNUserData::setHasNewMessage);
    flag("pet", &PNUserData::setHasNewPet);
}

// Position 0 carries the language version and position 1 the hero configuration version; each is
// applied only when it is a number.
void applyFileVersions(JsonView versions) {
    if (versions[0].isNumber()) Lang::setVersion(versions[0].asInt());
    if (!versions[1].isNumber()) return;
    const int heroVersion = versions[1].asInt();
    engine::logInfo("HeroConfig version in net is {}", heroVersion);
    // Recorded even while `openCheck` is false; only the announcement below waits for that switch.
    HeroConfig::m_versionInNet = heroVersion;
    if (Server::openCheck && HeroConfig::version() < heroVersion)
        DownLoadManager::getInstance()->announceHeroConfig(heroVersion);
}

}  // namespace

// --- presenter ------------------------------------------------------------------------------------

void Server::setPresenter(Presenter presenter) {
    // Filling the gaps here lets the link call each member without a test; calling an empty
    // `std::function` would throw.
    Presenter fallback = defaultPresenter();
    if (!presenter.waiting) presenter.waiting = fallback.waiting;
    if (!presenter.waitingEnd) presenter.waitingEnd = fallback.waitingEnd;
    if (!presenter.prompt) presenter.prompt = fallback.prompt;
    if (!presenter.upgrade) presenter.upgrade = fallback.upgrade;
    link().presenter = std::move(presenter);
}

const Server::Presenter& Server::presenter() {
    // `setPresenter` never leaves `waiting` empty, so an empty one means that no presenter has
    // been installed yet.
    if (!link().presenter.waiting) setPresenter({});
    return link().presenter;
}

// --- requests -------------------------------------------------------------------------------------

void Server::request(std::string module, std::string action, RequestParams params, ServerCall::Handler handler) {
    auto* call = ServerCall::create();
    // The queue holds its reference before the call is filled, and `next` runs last, because it
    // may start this very call.
    link().queue.emplace_back(call);
    call->reset(std::move(module), std::move(action), std::move(params), std::move(handler));
    next();
}

void Server::request(std::string module, std::string action, RequestParams params) {
    request(std::move(module), std::move(action), std::move(params), ServerCall::Handler());
}

RequestParams Server::requestData(const std::string& key, const std::string& value) { return {{key, value}}; }
RequestParams Server::requestData(const std::string& key, const char* value) { return {{key, value}}; }
RequestParams Server::requestData(const std::string& key, int value) { return {{key, value}}; }

// Called after each new request and each finished call. It either starts one call or, with nothing
// left to send, takes the waiting layer down.
void Server::next() {
    LinkState& s = link();
    if (s.current) return;
    if (s.queue.empty()) {
        if (s.waiting) {
            presenter().waitingEnd();
            s.waiting = false;
        }
        return;
    }
    if (!s.waiting) {
        presenter().waiting();
        s.waiting = true;
    }
    // `current` is set before the call starts, so a call that finishes inside is recognised by
    // `finished`. From here on the queue holds only the calls behind it.
    s.current = s.queue.front();
    s.queue.pop_front();
    ++s.sent;
    engine::RefPtr<ServerCall> call = s.current;  // the call may finish inside (an unsendable address)
    call->call();
}

void Server::finished(ServerCall* call) {
    LinkState& s = link();
    if (s.current.get() != call) return;  // dropped meanwhile (logout inside the handler)
    // Must be cleared before `next`, which returns at once while a call is in flight. With A in
    // flight and B queued, finishing A empties the slot and B takes it.
    s.current = nullptr;
    next();
}

void Server::dropCalls() {
    LinkState& s = link();
    // The queue is moved out first: dropping a call releases its handler's target, and whatever
    // that sets off cannot alter the list being walked.
    auto queued = std::move(s.queue);
    s.queue.clear();
    for (auto& call : queued) call->drop();
    if (auto current = std::move(s.current)) current->drop();
    s.current = nullptr;
    if (s.waiting) {
        s.waiting = false;
        presenter().waitingEnd();
    }
}

bool Server::isBusy() { return static_cast<bool>(link().current); }
std::size_t Server::queuedCount() { return link().queue.size(); }

// The pointer is borrowed and the index is momentary: when `next` takes the front call, index 1
// becomes index 0.
const ServerCall* Server::queued(std::size_t index) {
    const auto& queue = link().queue;
    return index < queue.size() ? queue[index].get() : nullptr;
}
bool Server::isWaiting() { return link().waiting; }
const ServerCall* Server::inFlight() { return link().current.get(); }
std::uint64_t Server::sentCount() { return link().sent; }

// --- session --------------------------------------------------------------------------------------

void Server::setPostUrl(std::string url) { link().postUrl = std::move(url); }
const std::string& Server::getPostUrl() { return link().postUrl; }
void Server::encrypt(std::string hashKey) { link().hashKey = std::move(hashKey); }

void Server::encrypt(std::string hashKey, const std::string& clientId) {
    encrypt(std::move(hashKey));
    PNUserData::getInstance()->setClientid(clientId);
}

void Server::resetEncrypt() {
    link().hashKey.clear();
    PNUserData::getInstance()->setClientid(kLoggedOutClientId);
    dropCalls();
}

const std::string& Server::getHashKey() { return link().hashKey; }
void Server::setPlatformTag(int tag) { link().platformTag = tag; }

std::int64_t Server::getTime() {
    const LinkState& s = link();
    // With `ts` 1000 applied at local second 5000, local second 5030 gives 1030. Before the first
    // `ts` both stored values are 0 and the result is the local clock.
    return s.serverTime + (static_cast<std::int64_t>(engine::Clock::nowSeconds()) - s.localAtServerTime);
}

// --- the signed address ---------------------------------------------------------------------------

std::string Server::signature(const RequestParams& params, std::string_view signingKey) {
    // Pointers are sorted instead of the entries, so the query keeps its own order and no text is
    // copied; they stay valid because `params` is not changed here.
    std::vector<const RequestParams::Entry*> sorted;
    for (const auto& e : params.entries()) sorted.push_back(&e);
    // std::string compares as unsigned bytes, a shorter key first on a common prefix.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string a;
    std::string b;
    for (const auto* e : sorted) {
        // For b=2, a=1 the sorted order gives `a` = "a1b2" and `b` = "a=1b=2". The values enter
        // unencoded, before `percentEncode` is applied to the query.
        a += e->first + e->second;
        b += e->first + "=" + e->second;
    }
    return CMD5::digest(b + CMD5::digest(a) + std::string(signingKey));
}

std::string Server::percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Made unsigned so that bytes from 0x80 up give table indexes of 0 to 15: 0xE7 splits into
        // 14 and 7 and becomes "%E7".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string Server::encodeURL(const std::string& module, const std::string& action, const RequestParams& params) {
    RequestParams all = params;
    const PlatformFlags& flags = PlatformFlags::get();
    // Set after the caller's parameters, so these names win over equal ones from the caller, which
    // keep their place in the order.
    all.set("mod", module);
    all.set("do", action);
    all.set("cv", flags.cv);
    all.set("ad", flags.ad);
    const std::string& clientId = PNUserData::getInstance()->getClientid();
    // Without a full session the address goes out with no hash key, client id or signature.
    if (!link().hashKey.empty() && clientId != kLoggedOutClientId) {
        all.set("hashKey", link().hashKey);
        all.set("clientId", clientId);
        // Comes last so that the signature covers all entries above, including the hash key and
        // client id; it is computed before `sign` is stored.
        all.set("sign", signature(all, GameSettings::get().signingKey));
    }
    std::string query;
    for (const auto& [key, value] : all.entries()) {
        if (!query.empty()) query += '&';
        // Only values are encoded; keys go out as written and must already be fit for a query.
        query += key + "=" + percentEncode(value);
    }
    return link().postUrl + query;
}

std::string Server::maskSecrets(std::string text) {
    return SecretMask::apply(std::move(text), PNUserData::getInstance()->getSessionKey());
}

// --- envelope -------------------------------------------------------------------------------------

bool Server::applyEnvelope(JsonView reply) {
    // Members of the wrong type are passed over, leaving the earlier state. The code is checked
    // last, so a forced upgrade still updates the clock and flags.
    LinkState& s = link();
    if (reply["ts"].isNumber()) {
        s.serverTime = std::max<std::int64_t>(0, reply["ts"].asInt64());
        s.localAtServerTime = static_cast<std::int64_t>(engine::Clock::nowSeconds());
    }
    if (reply["rewardNumber"].isNumber())
        PNUserData::getInstance()->setHasNewReward(reply["rewardNumber"].asDouble() > 0);
    if (reply["EventStatus"].isObject()) applyEventStatus(reply["EventStatus"]);
    if (reply["blessNumber"].isNumber()) FriendsModel::getInstance()->setIncomeBlessCount(reply["blessNumber"].asInt());
    if (reply["fv"].isArray()) applyFileVersions(reply["fv"]);
    if (reply["code"].asInt() == kForcedUpgrade) {
        presenter().upgrade(reply["appFile"].asString(), true);
        return false;
    }
    return true;
}

// --- error reports --------------------------------------------------------------------------------

void Server::sendError(const std::string& content) {
    const RealmItemVO* picked = RealmsModel::getInstance()->getPickedItem();
    const std::string address =
        GameSettings::get().reportServer + "?user_id=" + percentEncode(PNUserData::getInstance()->getId()) +
        "&p_id=" + std::to_string(link().platformTag) + "&server_id=" + std::to_string(picked ? picked->serverId : 0) +
        "&content=" + percentEncode(content);
    // Masking affects the logged copy only; the request below carries the address unchanged.
    engine::logInfo("RTPN Alert {}", maskSecrets(address));
    PNHttpClient::getInstance()->send(engine::HttpRequest::create(address, engine::HttpRequest::Handler()));
}
