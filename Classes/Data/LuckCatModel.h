/*
 * Shares one store of text lines, reached through getInstance and filled from a JSON list.
 */
#pragma once
/// The luck cat's broadcast lines.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class LuckCatModel : public engine::Ref {
public:
    static LuckCatModel* getInstance();
    void parseMessage(JsonView list);
    std::vector<std::string> messages;
};
