/*
 * Fetches http and https addresses with curl's multi interface, without blocking the frame. send
 * queues a transfer, and a pump scheduled while there is work calls poll, which moves the
 * transfers on, turns finished ones into replies and hands those to their requests. Refused
 * requests go through the same reply queue, so a handler is not run from inside send. Each request
 * is referenced from the list of transfers or the queue of replies until it is delivered or
 * dropped.
 */
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <list>

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr const char* kUserAgent = "pelno";

bool hasWebScheme(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("http://") || head.starts_with("https://");
}

/// The scheduler needs an engine object to call; this one polls the client each frame.
class HttpPump : public Ref {
public:
    void tick(float) { HttpClient::get().poll(); }
};

}  // namespace

/// The transfers in flight and the replies waiting for their frame.
class HttpClient::Impl {
public:
    // curl is given pointers to this object and to its errorText, so it must neither move nor die
    // before its easy handle is cleaned up.
    struct Transfer {
        RefPtr<HttpRequest> request;
        CURL* easy = nullptr;
        std::vector<std::uint8_t> body;
        std::size_t maxBody = 0;
        bool overflow = false;
        unsigned long sentAtPoll = 0;
        char errorText[CURL_ERROR_SIZE] = {};
    };
    struct Ready {
        RefPtr<HttpRequest> request;
        HttpResponse response;
        unsigned long sentAtPoll = 0;
    };

    CURLM* multi = nullptr;
    std::list<Transfer> transfers;  // stable addresses: curl holds a pointer to each
    std::deque<Ready> ready;
    RefPtr<HttpPump> pump;
    unsigned long polls = 0;
    bool pumping = false;

    // Returning fewer bytes than were offered makes curl abort. With maxBody 100 and 90 bytes
    // held, a block of 20 is refused whole, while one of 10 still fits. The overflow flag lets
    // finish tell this from other write errors.
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        if (t->body.size() + n > t->maxBody) {
            t->overflow = true;
            return 0;  // makes curl stop with a write error
        }
        t->body.insert(t->body.end(), data, data + n);
        return n;
    }

    // Built afresh for scheduling and unscheduling, from the same object and method both times, so
    // pump must not be exchanged while pumping is set.
    Callback<float> pumpCallback() { return Callback<float>(pump.get(), &HttpPump::tick); }

    void startPumping() {
        if (pumping) return;
        pumping = true;
        Scheduler::get().schedule(pumpCallback(), 0);
    }
    // Replies still in ready count as work too: they need another poll to reach their handlers.
    void stopPumpingWhenIdle() {
        if (!pumping || !transfers.empty() || !ready.empty()) return;
        pumping = false;
        Scheduler::get().unschedule(pumpCallback());
    }

    // Queues the error as a reply instead of delivering it, so the caller of send has control back
    // before the handler runs.
    void fail(HttpRequest* request, std::string error, unsigned long sentAt) {
        Ready r{request, {}, sentAt};
        r.response.url = request->url();
        r.response.tag = request->tag();
        r.response.error = std::move(error);
        ready.push_back(std::move(r));
    }

    void configure(Transfer& t, const HttpClient& client) {
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.request->url().c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        // Redirects are held to the same protocols, since hasWebScheme sees only the first
        // address.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(client.connectTimeout() * 1000));
        // A stalled transfer fails after the read time-out; a slow but moving one goes on.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // curl takes whole seconds and reads 0 as no limit, hence the minimum of 1; 2.9 becomes 2.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1.0, client.readTimeout())));
        // Lets curl refuse a reply whose announced size is too large; onBody enforces the limit
        // when no size is announced.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(client.maxBodyBytes()));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    }

    // Must run before remove, because it reads the status from the easy handle. It also moves the
    // body out of the transfer.
    HttpResponse finish(Transfer& t, CURLcode code) {
        HttpResponse r;
        r.url = t.request->url();
        r.tag = t.request->tag();
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.body = std::move(t.body);
        // Tested first, because a stop by onBody also reaches here as a curl error, whose text
        // would hide the real reason.
        if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = fmt::format("reply larger than {} bytes", t.maxBody);
        } else if (code != CURLE_OK) {
            r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        } else if (r.status < 200 || r.status > 299) {
            // The body is kept, so a handler can still read what came with a 404.
            r.error = fmt::format("HTTP status {}", r.status);
        }
        r.succeeded = r.error.empty();
        return r;
    }

    // The handle leaves the multi handle before it is cleaned up, and the transfer is erased last
    // because curl points into it until then.
    void remove(std::list<Transfer>::iterator it) {
        curl_multi_remove_handle(multi, it->easy);
        curl_easy_cleanup(it->easy);
        transfers.erase(it);
    }

    void dropDetached() {
        for (auto it = transfers.begin(); it != transfers.end();) {
            auto next = std::next(it);
            if (it->request->isDetached()) remove(it);
            it = next;
        }
        std::erase_if(ready, [](const Ready& r) { return r.request->isDetached(); });
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied now, because the message is no longer valid once remove has taken the handle
            // out.
            const CURLcode code = msg->data.result;
            auto it = std::find_if(transfers.begin(), transfers.end(), [&](const Transfer& x) { return &x == t; });
            if (it == transfers.end()) continue;
            ready.push_back({it->request, finish(*it, code), it->sentAtPoll});
            remove(it);
        }
    }

    /// Delivers the replies of requests sent before this poll began; later ones wait a frame.
    void deliverDue(unsigned long poll) {
        std::deque<Ready> due;
        std::deque<Ready> later;
        for (auto& r : ready) (r.sentAtPoll < poll ? due : later).push_back(std::move(r));
        // Done before the first handler runs: a handler may send a request that fails at once,
        // which appends to ready while due is being walked.
        ready = std::move(later);
        for (auto& r : due) r.request->deliver(r.response);
    }
};

HttpClient& HttpClient::get() {
    // Never destroyed: pending requests may hold game objects, which must not die after the
    // engine's other singletons at exit.
    static auto* client = new HttpClient;
    return *client;
}

HttpClient::HttpClient() : m_impl(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_impl->multi = curl_multi_init();
    m_impl->pump = makeWith<HttpPump>();
}

// Easy handles go first, then the multi handle, then curl's global state, as each depends on the
// next.
HttpClient::~HttpClient() {
    while (!m_impl->transfers.empty()) m_impl->remove(m_impl->transfers.begin());
    curl_multi_cleanup(m_impl->multi);
    curl_global_cleanup();
}

// Does nothing for a null, pending or detached request, so the same request cannot be in flight
// twice. Nothing is transferred until the next poll.
void HttpClient::send(HttpRequest* request) {
    if (!request || request->isPending() || request->isDetached()) return;
    request->m_pending = true;
    // Comes before the checks that can fail, since their error replies also need a poll to be
    // delivered.
    m_impl->startPumping();
    const unsigned long sentAt = m_impl->polls;
    if (!hasWebScheme(request->url())) {
        m_impl->fail(request, "only http and https addresses can be fetched", sentAt);
        return;
    }
    // The transfer joins the list before it is configured, because configure gives curl its final
    // address.
    auto& t = m_impl->transfers.emplace_back();
    t.request = request;
    t.maxBody = m_maxBody;
    t.sentAtPoll = sentAt;
    t.easy = curl_easy_init();
    if (!t.easy) {
        m_impl->transfers.pop_back();
        m_impl->fail(request, "could not start a transfer", sentAt);
        return;
    }
    m_impl->configure(t, *this);
    curl_multi_add_handle(m_impl->multi, t.easy);
}

HttpRequest* HttpClient::get(const std::string& url, HttpRequest::Handler handler) {
    auto* request = HttpRequest::create(url, std::move(handler));
    send(request);
    return request;
}

std::size_t HttpClient::pendingCount() const {
    std::size_t n = 0;
    for (auto& t : m_impl->transfers) n += t.request->isPending() ? 1 : 0;
    for (auto& r : m_impl->ready) n += r.request->isPending() ? 1 : 0;
    return n;
}

void HttpClient::poll() {
    // Counted up first: a request sent by a handler during poll 7 is stamped 7 and so waits for
    // poll 8, while one sent before it carries 6 and is due.
    const unsigned long poll = ++m_impl->polls;
    m_impl->dropDetached();
    int running = 0;
    curl_multi_perform(m_impl->multi, &running);
    m_impl->collectFinished();
    m_impl->deliverDue(poll);
    // Repeated because handlers may have detached other requests; without it their transfers could
    // keep the pump running.
    m_impl->dropDetached();
    m_impl->stopPumpingWhenIdle();
}

// Waits up to maxMs for network activity but delivers nothing; poll must follow. Returns at once
// when no transfer is in flight, even if replies are queued.
void HttpClient::waitForActivity(int maxMs) {
    if (m_impl->transfers.empty()) return;
    int fds = 0;
    curl_multi_poll(m_impl->multi, nullptr, 0, std::max(0, maxMs), &fds);
}

}  // namespace engine
