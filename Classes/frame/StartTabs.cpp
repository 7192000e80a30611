/*
 * Holds the next start tab for each container page and one flag for the campaign map. Defaults and
 * current values are separate maps, so reset can restore a default after set has overwritten it.
 */
#include "frame/StartTabs.h"

#include <map>

namespace {

const std::map<int, int>& initialTabs() {
    static const std::map<int, int> tabs = {
        {StartTabs::kHomeLuck, 110}, {StartTabs::kSocial, 160}, {StartTabs::kRefining, 212},
        {StartTabs::kPvp, 410},      {StartTabs::kMarket, 511}, {StartTabs::kDevilAward, 995},
    };
    return tabs;
}

std::map<int, int>& tabs() {
    // Starts as a copy of the defaults: after set(400, 430) get gives 430, and reset(400) brings
    // back 410.
    static std::map<int, int> values = initialTabs();
    return values;
}

int s_autoToCurrent = 0;

}  // namespace

int StartTabs::initialOf(int container) {
    auto it = initialTabs().find(container);
    return it == initialTabs().end() ? 0 : it->second;
}

int StartTabs::set(int container, int pageId) {
    auto it = tabs().find(container);
    // Just the containers in the defaults are writable; others leave the map as it is.
    if (it != tabs().end()) it->second = pageId;
    return pageId;
}

int StartTabs::get(int container) {
    auto it = tabs().find(container);
    return it == tabs().end() ? 0 : it->second;
}

void StartTabs::reset(int container) { set(container, initialOf(container)); }

void StartTabs::setAutoToCurrent() { s_autoToCurrent = 1; }
int StartTabs::getAutoToCurrent() { return s_autoToCurrent; }
void StartTabs::clearAutoToCurrent() { s_autoToCurrent = 0; }
