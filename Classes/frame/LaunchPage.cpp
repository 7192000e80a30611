/*
 * Reads a page number from the host's launch options and opens that page by the route its table
 * row calls for.
 */
#include "frame/LaunchPage.h"

#include <charconv>
#include <string>

#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageTable.h"
#include "frame/PopupBase.h"
#include "frame/View.h"

int LaunchPage::requested() {
    const std::string& text = engine::HostBridge::get().launchOptions().page;
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a positive number: "711" gives 711, while "711x", "-5" and an empty
    // text give 0.
    return error == std::errc() && end == text.data() + text.size() && id > 0 ? id : 0;
}

void LaunchPage::openRequested() {
    static bool opened = false;
    const int id = requested();
    if (opened || id == 0) return;
    // Set before opening, so a page that fails is not tried again at the next login.
    opened = true;
    if (!open(id)) engine::logMissing(fmt::format("[LaunchPage] page {} could not be opened", id));
}

bool LaunchPage::open(int id) {
    const PageRow* row = PageTable::find(id);
    if (!row) return false;
    if (row->sample) return row->sample() != nullptr;
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(id);
    if (!page) return false;
    if (dynamic_cast<PopupBase*>(page.get())) return View::popup(page.get()) != nullptr;
    return View::toPage(id) != nullptr;
}
