#include "net/PlatformFlags.h"

#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

namespace {
constexpr const char* kFile = "CONF/platform_flags.json";
PlatformFlags g_flags;
bool g_replaced = false;
}  // namespace

const PlatformFlags& PlatformFlags::get() {
    // A copy without a build number is not a package's real flags: read the file again, so a
    // file that comes later (or is mended) is taken up.
    if (g_replaced || g_flags.cv != 0) return g_flags;
    g_flags = PlatformFlags();
    if (auto json = JsonUtil::readFile(kFile)) {
        const JsonView v(*json);
        g_flags.sv = v["sv"].asInt();
        g_flags.cv = v["cv"].asInt();
        g_flags.ad = v["ad"].asInt();
        g_flags.noBossDialog = v["noBossDialog"].asBool();
    }
    return g_flags;
}

void PlatformFlags::set(const PlatformFlags& flags) {
    g_flags = flags;
    g_replaced = true;
}
