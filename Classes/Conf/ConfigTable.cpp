/*
 * Turns a failed read into null JSON, from which build() makes an empty table.
 */
#include "Conf/ConfigTable.h"

#include "frame/JsonUtil.h"

Json::Value readConfigFile(const std::string& file) {
    auto json = JsonUtil::readFile(file);
    return json ? *json : Json::Value();
}
