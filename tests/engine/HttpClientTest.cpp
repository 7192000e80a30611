/*
 * Runs HttpClient against a real server on loopback. LocalServer answers on threads of its own,
 * while the client works on the test's thread and delivers replies only as Director frames are
 * stepped, so a test sends a request and then pumps frames until Inbox has its reply. The fixture
 * builds a new server and inbox for each test, but the client is a singleton, so a changed setting
 * has to be put back. Besides status and body, the cases check when replies arrive and who keeps
 * the callback target alive.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

/// A small HTTP server on loopback with the routes the cases need.
class LocalServer {
public:
    // Routes are added before the server thread starts, and the constructor returns only once the
    // server is running, so a test can send its first request at once.
    LocalServer() {
        m_server.Get("/ok",
                     [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        m_server.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
            // The explicit length of 5 keeps the zero bytes; without it the string would end at
            // the first one and the body would be empty.
            res.set_content(std::string("\0\x01\xff\0z", 5), "application/octet-stream");
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        m_server.Get("/to-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        m_server.Get("/to-file",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        m_server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        // Sends 8 blocks of 8 KB, the same 64 KB as "/big", but chunked, so no length is announced
        // up front. The client can find out that the body is too large only by counting as it
        // arrives.
        m_server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string block(8 * 1024, 'y');
                for (int i = 0; i < 8; ++i) sink.write(block.data(), block.size());
                sink.done();
                return true;
            });
        });
        // Answers only when three requests are open at the same time (or after a few seconds).
        m_server.Get("/together", [this](const httplib::Request&, httplib::Response& res) {
            // Handlers run on several server threads, so the mutex guards the counter. The wait
            // lets go of the lock while it sleeps, or the other requests could not count
            // themselves in.
            std::unique_lock lock(m_mutex);
            ++m_waiting;
            m_cv.notify_all();
            const bool all = m_cv.wait_for(lock, std::chrono::seconds(5), [this] { return m_waiting >= 3; });
            res.set_content(all ? "together" : "alone", "text/plain");
        });
        m_server.set_keep_alive_max_count(1);  // close after each reply, so stopping is quick
        // The system picks a free port, so test processes running side by side do not collide.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~LocalServer() {
        // Stop comes first, as it ends the listening loop; join would otherwise wait forever.
        m_server.stop();
        m_thread.join();
    }
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_waiting = 0;
};

/// Collects replies; the callback target of every case.
class Inbox : public engine::Ref {
public:
    void take(const HttpResponse& r) { replies.push_back(r); }
    std::vector<HttpResponse> replies;
};

class HttpClientTest : public ::testing::Test {
protected:
    /// Steps frames until `done` holds or a few seconds have passed, waiting on the sockets in between.
    template <class F>
    bool pumpUntil(F done) {
        // The deadline uses the monotonic clock, so a change of the system time cannot cut the
        // wait short or stretch it.
        const double deadline = engine::Clock::monotonic() + 10;
        while (!done() && engine::Clock::monotonic() < deadline) {
            engine::Director::get().frame(1 / 60.0);
            HttpClient::get().waitForActivity(20);
        }
        // Asks once more, since the last frame may have brought the reply just as the time ran
        // out.
        return done();
    }
    // Returns the first reply in the inbox, so a test that fetches more than once must clear the
    // inbox in between; otherwise the wait ends at once with the old reply. On a timeout the
    // expectation fails and an empty response is returned, which avoids reading the front of an
    // empty vector.
    HttpResponse fetch(const std::string& path) {
        HttpClient::get().get(server.url(path), {inbox.get(), &Inbox::take});
        EXPECT_TRUE(pumpUntil([&] { return !inbox->replies.empty(); }));
        return inbox->replies.empty() ? HttpResponse{} : inbox->replies.front();
    }

    LocalServer server;
    engine::RefPtr<Inbox> inbox = engine::makeWith<Inbox>();
};

TEST_F(HttpClientTest, GetDeliversStatusAndBinaryBody) {
    const HttpResponse r = fetch("/binary");
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, (std::vector<std::uint8_t>{0, 1, 0xff, 0, 'z'}));
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(r.url, server.url("/binary"));
}

TEST_F(HttpClientTest, FailuresCarryAReason) {
    struct Case {
        std::string path;
        long status;
        std::string errorFragment;
    };
    // The refused redirect keeps the status of the redirect itself, 302. Its empty fragment
    // matches any text, so for that case only the presence of a reason is checked.
    const Case cases[] = {
        {"/missing", 404, "404"}, {"/to-file", 302, ""},  // a redirect away from http/https is refused
    };
    for (const auto& c : cases) {
        inbox->replies.clear();
        const HttpResponse r = fetch(c.path);
        EXPECT_FALSE(r.succeeded) << c.path;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_FALSE(r.error.empty()) << c.path;
        EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << c.path << ": " << r.error;
    }
}

TEST_F(HttpClientTest, RedirectWithinHttpIsFollowed) {
    const HttpResponse r = fetch("/to-ok");
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_EQ(r.text(), "hello");
}

TEST_F(HttpClientTest, BodyLargerThanTheBoundFails) {
    // The bound of 16 KB is a quarter of the 64 KB both routes send.
    HttpClient::get().setMaxBodyBytes(16 * 1024);
    for (const char* path : {"/big", "/big-chunked"}) {
        inbox->replies.clear();
        const HttpResponse r = fetch(path);
        EXPECT_FALSE(r.succeeded) << path;
        EXPECT_NE(r.error.find("larger than"), std::string::npos) << path << ": " << r.error;
    }
    // The client outlives this test's fixture, so the default bound is restored. The same "/big"
    // then succeeds, which shows that the bound alone made it fail.
    HttpClient::get().setMaxBodyBytes(HttpClient::kDefaultMaxBodyBytes);
    inbox->replies.clear();
    EXPECT_TRUE(fetch("/big").succeeded);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://x", ""}) {
        inbox->replies.clear();
        HttpClient::get().get(url, {inbox.get(), &Inbox::take});
        ASSERT_TRUE(pumpUntil([&] { return !inbox->replies.empty(); })) << url;
        EXPECT_FALSE(inbox->replies[0].succeeded) << url;
    }
}

TEST_F(HttpClientTest, ReplyNeverArrivesInsideTheCallThatAsked) {
    // Even a request that fails at once waits for a frame.
    HttpClient::get().get("ftp://127.0.0.1/x", {inbox.get(), &Inbox::take});
    HttpClient::get().get(server.url("/ok"), {inbox.get(), &Inbox::take});
    EXPECT_TRUE(inbox->replies.empty());
    // The refused address counts as pending too, until a frame delivers its failure.
    EXPECT_EQ(HttpClient::get().pendingCount(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return inbox->replies.size() == 2; }));
    EXPECT_EQ(HttpClient::get().pendingCount(), 0u);
}

TEST_F(HttpClientTest, RequestSentFromAReplyWaitsForALaterFrame) {
    bool second = false;
    std::size_t frameOfFirst = 0, frames = 0;
    auto onSecond = [&](const HttpResponse&) { second = true; };
    auto onFirst = [&](const HttpResponse&) {
        // The frame counter goes up after a frame returns, so inside a callback it holds the index
        // of the frame now running.
        frameOfFirst = frames;
        HttpClient::get().get("ftp://x", {inbox.get(), onSecond});
        EXPECT_FALSE(second);
    };
    HttpClient::get().get("ftp://x", {inbox.get(), onFirst});
    // Ten frames are the cap, so a reply that never comes fails the test instead of hanging it.
    while (!second && frames < 10) {
        engine::Director::get().frame(1 / 60.0);
        ++frames;
    }
    EXPECT_TRUE(second);
    // The loop has already counted the frame that brought the second reply, so its index is frames
    // - 1. If the first reply came in frame 0 and the second in frame 1, frames is 2 and 1 > 0
    // holds.
    EXPECT_GT(frames - 1, frameOfFirst);
}

TEST_F(HttpClientTest, DetachedRequestDropsItsReplyAndLetsItsTargetGo) {
    engine::WeakPtr<Inbox> gone;
    engine::RefPtr<HttpRequest> detached;
    {
        engine::RefPtr<Inbox> other = engine::makeWith<Inbox>();
        gone = other.get();
        detached = HttpClient::get().get(server.url("/ok"), {other.get(), &Inbox::take});
    }
    // The inbox's own RefPtr went out of scope with the block, so only the request can still be
    // holding it.
    EXPECT_FALSE(gone.expired()) << "a pending request holds its target";
    detached->detach();
    // Draining first makes sure that no reference waiting in the pool keeps the target alive.
    engine::AutoreleasePool::current().drain();
    EXPECT_TRUE(gone.expired());
    // A request sent after it still arrives, and the detached one never does.
    HttpClient::get().get(server.url("/ok"), {inbox.get(), &Inbox::take});
    ASSERT_TRUE(pumpUntil([&] { return !inbox->replies.empty(); }));
    // The later reply is in; a few more frames give the detached one its chance to turn up
    // wrongly.
    for (int i = 0; i < 5; ++i) engine::Director::get().frame(1 / 60.0);
    EXPECT_EQ(inbox->replies.size(), 1u);
    EXPECT_EQ(HttpClient::get().pendingCount(), 0u);
}

TEST_F(HttpClientTest, ReplyReachesATargetThatNobodyElseHolds) {
    bool arrived = false;
    {
        auto* page = engine::Node::create();
        // After the drain below, nothing but the pending request holds the page, so the callback
        // arrives only if the request keeps its target.
        HttpClient::get().get(server.url("/ok"), {page, [&](const HttpResponse& r) { arrived = r.succeeded; }});
    }
    engine::AutoreleasePool::current().drain();
    ASSERT_TRUE(pumpUntil([&] { return arrived; }));
}

TEST_F(HttpClientTest, SeveralRequestsRunAtOnce) {
    // The route says "together" only when three requests are open at once. A client that sent them
    // one by one would wait out the first for five seconds and get "alone".
    for (int i = 0; i < 3; ++i) HttpClient::get().get(server.url("/together"), {inbox.get(), &Inbox::take});
    ASSERT_TRUE(pumpUntil([&] { return inbox->replies.size() == 3; }));
    for (auto& r : inbox->replies) EXPECT_EQ(r.text(), "together");
}

TEST_F(HttpClientTest, IdleClientLeavesNoTimerRunning) {
    fetch("/ok");
    // One more frame after the last reply gives the client the chance to stop its timer.
    engine::Director::get().frame(1 / 60.0);
    EXPECT_EQ(engine::Scheduler::get().timerCount(), 0u);
}

}  // namespace
