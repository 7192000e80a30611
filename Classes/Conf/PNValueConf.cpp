/*
 * Looks up one integer in a nested JSON table that is read once, on the first lookup with a known
 * type, and kept for the rest of the process.
 */
#include "Conf/PNValueConf.h"

#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

namespace {
const Json::Value& table() {
    // A failed read is kept too, as a null value; the file is not tried again.
    static const Json::Value values = [] {
        auto json = JsonUtil::readFile(PNValueConf::kFile);
        return json ? *json : Json::Value();
    }();
    return values;
}
}  // namespace

int PNValueConf::getValue(int type, int a, int b) {
    const char* section = type == kHero ? "heroCashConfig" : type == kEquipment ? "equipmentCashConfig" : nullptr;
    if (!section) return 0;
    return JsonView(table())[section][std::to_string(a)][std::to_string(b)].asInt();
}
