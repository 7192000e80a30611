/*
 * Runs the handler inside `call` itself, passing a local copy of the stored value and ignoring
 * module, action and parameters.
 */
#include "net/PNMockServer.h"

PNMockServer* PNMockServer::sharedMockServer() {
    static auto* instance = new PNMockServer;  // lives as long as the process
    return instance;
}

void PNMockServer::call(const std::string&, const std::string&, const RequestParams&,
                        const ServerCall::Handler& handler) {
    const Json::Value copy = m_value;
    handler(m_code, JsonView(copy));
}
