#pragma once
/// The game-server link: a queue of calls sent one at a time as signed GET requests, the
/// waiting layer while calls are pending, a prompt when a reply is slow, a time-out at 60 s,
/// the reply envelope (server clock, unread flags, blessings, file versions, forced upgrade),
/// and the fire-and-forget error report.
///
/// A handler is a member `void T::Module_actionHandler(int code, JsonView payload)`; a code
/// above 2000 is success, the link's own codes are -1 (HTTP failure), -2 (not a JSON object)
/// and 505 (no reply within 60 s). The handler runs in a later frame, never inside `request`.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Callback.h"
#include "frame/JsonView.h"
#include "frame/Lang.h"
#include "net/RequestParams.h"
#include "net/ServerCall.h"

class Server {
public:
    static constexpr int kHttpFailure = -1;
    static constexpr int kNotJson = -2;
    static constexpr int kTimeout = 505;
    static constexpr int kForcedUpgrade = 1997;
    /// Codes above this are success.
    static constexpr int kSuccessAbove = 2000;
    /// Whether a reply code is a success (every code above kSuccessAbove).
    static constexpr bool succeeded(int code) { return code > kSuccessAbove; }
    static constexpr float kSlowReplySeconds = 15.0f;
    static constexpr float kTimeoutSeconds = 60.0f;
    static constexpr const char* kSlowReplyText = "网络延迟，请在网络顺畅的环境下进行游戏！";

    /// What the link shows the player, and the forced upgrade it starts: the navigator's
    /// spinner and prompt unless replaced; the platform layer sets the upgrade (until then it
    /// is only logged); tests watch them all. An empty member keeps its default.
    struct Presenter {
        std::function<void()> waiting;
        std::function<void()> waitingEnd;
        std::function<void(const std::string&)> prompt;
        /// Address of the new application, forced.
        std::function<void(const std::string&, bool)> upgrade;
    };
    static void setPresenter(Presenter presenter);
    static const Presenter& presenter();

    // --- requests -----------------------------------------------------------------------------
    template <class T>
    static void request(std::string module, std::string action, RequestParams params, T* target,
                        void (T::*handler)(int, JsonView)) {
        request(std::move(module), std::move(action), std::move(params), ServerCall::Handler(target, handler));
    }
    static void request(std::string module, std::string action, RequestParams params, ServerCall::Handler handler);
    /// A request whose reply nobody reads (the tutorial's position saves).
    static void request(std::string module, std::string action, RequestParams params = {});

    static RequestParams requestData(const std::string& key, const std::string& value);
    static RequestParams requestData(const std::string& key, const char* value);
    static RequestParams requestData(const std::string& key, int value);
    template <class... Args>
    static RequestParams requestDataWithFormat(const std::string& key, std::string_view format, const Args&... args) {
        return requestData(key, Lang::format(format, args...));
    }

    // --- session ------------------------------------------------------------------------------
    static void setPostUrl(std::string url);
    static const std::string& getPostUrl();
    static void encrypt(std::string hashKey);
    /// Sets the hash key and the profile's client id.
    static void encrypt(std::string hashKey, const std::string& clientId);
    /// Logout: the hash key is emptied, the client id becomes "0", the queued calls are dropped
    /// and the one in flight is detached, so no reply of this session reaches the next one.
    static void resetEncrypt();
    static const std::string& getHashKey();
    /// Drops every queued call and detaches the one in flight; the waiting layer goes.
    static void dropCalls();

    /// Server seconds now: the last `ts` plus the local time passed since it arrived.
    static std::int64_t getTime();
    /// The complete signed address that a call would send.
    static std::string encodeURL(const std::string& module, const std::string& action, const RequestParams& params);
    /// md5(B + md5(A) + key) over the entries in byte order of their keys (A: key+value pairs,
    /// B: key=value pairs, no separators).
    static std::string signature(const RequestParams& params, std::string_view signingKey);
    /// Every byte but A-Z a-z 0-9 - . _ ~ as %XX.
    static std::string percentEncode(std::string_view text);
    /// The text with the values of the secret parameters or members replaced by asterisks.
    static std::string maskSecrets(std::string text);

    /// Sends one error report to the report endpoint; nothing waits for it.
    static void sendError(const std::string& content);
    /// The platform tag sent with error reports (set by the platform layer).
    static void setPlatformTag(int tag);

    /// While false no reply starts a hero-configuration download (set once home is shown).
    static inline bool openCheck = false;

    // --- state, for the link's own calls and for tests ----------------------------------------
    [[nodiscard]] static bool isBusy();
    [[nodiscard]] static std::size_t queuedCount();
    /// The queued call at `index` (0 goes out next), null past the end.
    [[nodiscard]] static const ServerCall* queued(std::size_t index);
    [[nodiscard]] static bool isWaiting();
    /// The call in flight, null when none.
    [[nodiscard]] static const ServerCall* inFlight();
    /// Calls sent since the game started.
    [[nodiscard]] static std::uint64_t sentCount();

private:
    friend class ServerCall;
    /// Starts the next queued call when none is in flight.
    static void next();
    /// The call in flight has been answered (or timed out): it is done.
    static void finished(ServerCall* call);
    /// Applies the reply envelope; false when it was a forced upgrade.
    static bool applyEnvelope(JsonView reply);
};
