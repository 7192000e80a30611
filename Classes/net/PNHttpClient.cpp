/*
 * Forwards requests to the engine's shared HTTP client through one instance, whose construction on
 * the first `getInstance` call applies the time-out.
 */
#include "net/PNHttpClient.h"

#include "engine/HttpClient.h"

PNHttpClient* PNHttpClient::getInstance() {
    static auto* instance = new PNHttpClient;  // lives as long as the process
    return instance;
}

PNHttpClient::PNHttpClient() { engine::HttpClient::get().setConnectTimeout(kConnectTimeout); }

void PNHttpClient::send(engine::HttpRequest* request) {
    if (request) engine::HttpClient::get().send(request);
}
