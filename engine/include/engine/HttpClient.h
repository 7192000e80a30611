#pragma once
/// The shared HTTP client: GET over http and https, several requests at once, polled once a
/// frame on the main thread (no thread of its own). A reply is always delivered in a frame
/// after the call that sent it, never inside that call.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/HttpRequest.h"

namespace engine {

class HttpClient {
public:
    static constexpr double kDefaultConnectTimeout = 10;
    /// Longer than the game's own 60 s limit, so the game decides when to give up.
    static constexpr double kDefaultReadTimeout = 90;
    static constexpr std::size_t kDefaultMaxBodyBytes = 32u << 20;

    static HttpClient& get();
    ~HttpClient();

    /// Starts the request; the client keeps it until its reply is delivered or it is detached.
    /// A request that is already pending is not sent twice.
    void send(HttpRequest* request);
    /// Shorthand: makes, sends and returns a request.
    HttpRequest* get(const std::string& url, HttpRequest::Handler handler);

    void setConnectTimeout(double seconds) { m_connectTimeout = seconds; }
    [[nodiscard]] double connectTimeout() const { return m_connectTimeout; }
    /// Seconds without a received byte after which a transfer fails.
    [[nodiscard]] double readTimeout() const { return m_readTimeout; }
    void setMaxBodyBytes(std::size_t bytes) { m_maxBody = bytes; }
    [[nodiscard]] std::size_t maxBodyBytes() const { return m_maxBody; }

    /// Requests sent and not yet delivered or detached.
    [[nodiscard]] std::size_t pendingCount() const;
    /// Advances transfers and delivers finished replies; run once a frame by the scheduler.
    void poll();
    /// Blocks up to maxMs until a transfer has news (the host's idle wait and tests).
    void waitForActivity(int maxMs);

private:
    HttpClient();
    class Impl;
    std::unique_ptr<Impl> m_impl;
    double m_connectTimeout = kDefaultConnectTimeout;
    double m_readTimeout = kDefaultReadTimeout;
    std::size_t m_maxBody = kDefaultMaxBodyBytes;
};

}  // namespace engine
