/*
 * Joins an event kind and a page number into one notification name, so observers can listen for a
 * single page.
 */
#include "frame/PageEvents.h"

#include <fmt/format.h>

#include "engine/NotificationCenter.h"

namespace PageEvents {

std::string name(std::string_view kind, int pageId) { return fmt::format("{}{}", kind, pageId); }

void post(std::string_view kind, int pageId, engine::Ref* page) {
    engine::NotificationCenter::get().post(name(kind, pageId), page);
}

}  // namespace PageEvents
