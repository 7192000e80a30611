#pragma once
/// A handler target that records every reply it gets, and every event posted to it.

#include <json/value.h>

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class Recorder : public engine::Ref {
public:
    struct Reply {
        int code;
        Json::Value payload;
    };
    static Recorder* create() { return engine::makeWith<Recorder>(); }

    void handler(int code, JsonView payload) { replies.push_back({code, payload.value()}); }
    void onEvent(engine::Ref*) { ++events; }

    std::vector<Reply> replies;
    int events = 0;
};
