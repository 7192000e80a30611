#pragma once
/// An offline stand-in for the link with the same call shape: answers at once with one fixed
/// code and value, without queue, network or waiting layer.

#include <json/value.h>

#include <string>

#include "engine/Ref.h"
#include "net/RequestParams.h"
#include "net/ServerCall.h"

class PNMockServer : public engine::Ref {
public:
    static PNMockServer* sharedMockServer();

    template <class T>
    void call(const std::string& module, const std::string& action, const RequestParams& params, T* target,
              void (T::*handler)(int, JsonView)) {
        call(module, action, params, ServerCall::Handler(target, handler));
    }
    void call(const std::string& module, const std::string& action, const RequestParams& params,
              const ServerCall::Handler& handler);

private:
    int m_code = 0;
    Json::Value m_value;
};
