/*
 * Checks picture names and ids that come from data before they are used, with `orFallback`
 * building on `loads` to choose the file to show.
 */
#include "Units/UnitPicture.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace UnitPicture {

namespace {
// Nine digits top out at 999999999, which still fits a 32-bit int.
constexpr std::size_t kMaxIdDigits = 9;
}

bool loads(const std::string& file) {
    if (file.empty()) return false;
    // Absolute paths take their own lookup; other names must pass the name check before the
    // package is searched.
    if (file.front() == '/') return engine::FileUtils::existsAbsolute(file);
    return engine::FileUtils::isSafeName(file) && engine::FileUtils::get().exists(file);
}

std::string orFallback(const std::string& file, const std::string& fallback) {
    if (loads(file)) return file;
    engine::logMissing("!!Alert lost img file " + file);
    return fallback;
}

bool isPlainId(const std::string& text) {
    return !text.empty() && text.size() <= kMaxIdDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace UnitPicture
