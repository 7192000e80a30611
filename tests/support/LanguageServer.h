#pragma once
/// A content server on a free loopback port that answers only the language table's path, with the
/// body and status the test sets, and counts the requests it received. Header-only, so that only
/// the executables that use it link the HTTP library.

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LanguageServer {
public:
    static constexpr const char* kLanguagePath = "/asset/lang/zh_cn/string.json";

    LanguageServer() {
        m_server.Get(kLanguagePath, [this](const httplib::Request&, httplib::Response& res) {
            ++m_requests;
            std::lock_guard lock(m_mutex);
            res.status = m_status;
            res.set_content(m_body, "application/json");
        });
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~LanguageServer() {
        m_server.stop();
        m_thread.join();
    }
    LanguageServer(const LanguageServer&) = delete;
    LanguageServer& operator=(const LanguageServer&) = delete;

    void answer(std::string body, int status = 200) {
        std::lock_guard lock(m_mutex);
        m_body = std::move(body);
        m_status = status;
    }
    [[nodiscard]] int requests() const { return m_requests; }
    /// The address the game is given as its content server.
    [[nodiscard]] std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    httplib::Server m_server;
    std::mutex m_mutex;
    std::string m_body;
    int m_status = 200;
    std::atomic<int> m_requests{0};
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace testing_support
