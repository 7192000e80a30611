#include "engine/HttpRequest.h"

namespace engine {

bool HttpRequest::init(const std::string& url, Handler handler) {
    m_url = url;
    m_handler = std::move(handler);
    m_handler.hold();
    return true;
}

void HttpRequest::detach() {
    m_detached = true;
    m_pending = false;
    m_handler = Handler();
}

void HttpRequest::deliver(const HttpResponse& response) {
    if (m_detached) return;
    m_pending = false;
    auto handler = std::move(m_handler);  // let go of the target once it has had its reply
    m_handler = Handler();
    handler(response);
}

}  // namespace engine
