#include "frame/PageBase.h"

#include "engine/Log.h"
#include "engine/NotificationCenter.h"

namespace {
constexpr const char* kNetReload = "netReload";
}

PageBase::PageBase(int pageTag) : m_pageTag(pageTag) { setKeypadEnabled(true); }

PageBase::~PageBase() { engine::logInfo("[PageBase::~PageBase] {}", m_pageTag); }

void PageBase::userInfoReload() {
    if (!tryToReload) return;
    // The power and vigour requests of the server link go out first (they are the link's to add).
    engine::NotificationCenter::get().post(kNetReload);
}
