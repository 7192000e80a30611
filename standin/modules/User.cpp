// Module "User": what the game asks before anyone has logged in.

#include "core/AccountStore.h"
#include "core/Action.h"
#include "core/JsonText.h"

namespace standin {

namespace {

struct Realm {
    int id;
    const char* name;
    int status;  // 1 new, 2 smooth, 3 crowded, 4 recommended
};

constexpr Realm kRealms[] = {{1, "花果山", 2}, {2, "水帘洞", 3}, {3, "南天门", 4}, {4, "凌霄殿", 1}};

// The server this device used last, from the latest login of any account on it.
int lastRealmOf(ActionContext& context, const std::string& udid) {
    if (udid.empty()) return 0;
    int realm = 0;
    Json::Int64 latest = -1;
    for (const auto& [name, doc] : context.accounts().all()) {
        if (!doc["udid"].isString() || doc["udid"].asString() != udid || !doc["lastLogin"].isNumeric()) continue;
        if (doc["lastLogin"].asInt64() > latest) {
            latest = doc["lastLogin"].asInt64();
            realm = JsonText::toInt(doc["lastServer"]);
        }
    }
    return realm;
}

ActionResult getServerList(ActionContext& context) {
    Json::Value data;
    data["appStatus"] = 0;
    data["appFile"] = "";
    data["nowServer"] = lastRealmOf(context, context.param("udid"));
    data["serverList"] = Json::Value(Json::arrayValue);
    for (const Realm& realm : kRealms) {
        Json::Value item;
        item["serverId"] = realm.id;
        item["serverName"] = realm.name;
        item["serverStatus"] = realm.status;
        data["serverList"].append(item);
    }
    return ActionResult::ok(data);
}

const ActionRegistrar kGetServerList{"User", "getServerList", &getServerList, Access::open};

}  // namespace

}  // namespace standin
