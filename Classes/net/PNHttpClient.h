#pragma once
/// The game's door to the engine's HTTP client: sets the 10-second connection time-out once and
/// sends what the link, the downloads and the error reports ask for.

#include "engine/HttpRequest.h"
#include "engine/Ref.h"

class PNHttpClient : public engine::Ref {
public:
    static constexpr double kConnectTimeout = 10;

    static PNHttpClient* getInstance();
    /// Sends a request; a null one is ignored.
    void send(engine::HttpRequest* request);

private:
    PNHttpClient();
};
