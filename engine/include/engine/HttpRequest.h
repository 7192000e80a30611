#pragma once
/// One GET request: the address, the reply callback and a tag for the caller. The request
/// keeps its callback's target alive until the reply has been delivered or the request has
/// been detached, so a reply still reaches the stores after its page has gone.

#include <string>

#include "engine/Callback.h"
#include "engine/HttpResponse.h"
#include "engine/Ref.h"

namespace engine {

class HttpRequest : public Ref {
public:
    using Handler = Callback<const HttpResponse&>;

    static HttpRequest* create(const std::string& url, Handler handler) {
        return make<HttpRequest>(url, std::move(handler));
    }
    bool init(const std::string& url, Handler handler);

    [[nodiscard]] const std::string& url() const { return m_url; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] const std::string& tag() const { return m_tag; }

    /// Drops the reply: nothing is delivered, the transfer stops and the target is let go.
    void detach();
    [[nodiscard]] bool isDetached() const { return m_detached; }
    /// Sent and not yet delivered or detached.
    [[nodiscard]] bool isPending() const { return m_pending; }

private:
    friend class HttpClient;
    void deliver(const HttpResponse& response);

    std::string m_url;
    std::string m_tag;
    Handler m_handler;
    bool m_detached = false;
    bool m_pending = false;
};

}  // namespace engine
