#include "net/PlatformFlags.h"

#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

namespace {
constexpr const char* kFile = "CONF/platform_flags.json";
PlatformFlags g_flags;
bool g_loaded = false;
}  // namespace

const PlatformFlags& PlatformFlags::get() {
    if (!g_loaded) {
        g_loaded = true;
        if (auto json = JsonUtil::readFile(kFile)) {
            const JsonView v(*json);
            g_flags.sv = v["sv"].asInt();
            g_flags.cv = v["cv"].asInt();
            g_flags.ad = v["ad"].asInt();
            g_flags.noBossDialog = v["noBossDialog"].asBool();
        }
    }
    return g_flags;
}

void PlatformFlags::set(const PlatformFlags& flags) {
    g_flags = flags;
    g_loaded = true;
}
