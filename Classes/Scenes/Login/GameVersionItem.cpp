/*
 * Splits a package's file name at its underscores into branch, date and build number, and makes
 * the label from them.
 */
#include "Scenes/Login/GameVersionItem.h"

#include <charconv>

#include <fmt/format.h>

namespace {
constexpr const char* kRelease = "release";
constexpr std::size_t kDateSkip = 3;
constexpr std::size_t kDateTrim = 5;
}  // namespace

GameVersionItem::GameVersionItem(const std::string& address) : m_url(address) {
    std::string name = address.substr(address.rfind('/') == std::string::npos ? 0 : address.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    const std::size_t firstCut = name.find('_');
    name = firstCut == std::string::npos ? std::string() : name.substr(firstCut + 1);
    const std::size_t d = name.find('_');
    const std::size_t e = name.rfind('_');
    // A name with fewer than two underscores leaves branch and label empty and the version 0.
    if (d == std::string::npos) return;
    m_branch = name.substr(0, d);
    const std::string number = name.substr(e + 1);
    std::from_chars(number.data(), number.data() + number.size(), m_version);
    // "release_13081302_22" has d = 7 and e = 16: four characters from index 10 give "0813", and
    // the label is "0813_22".
    if (m_branch == kRelease) {
        // The four digits of month and day inside the date part.
        if (e > d + kDateTrim) m_date = name.substr(d + kDateSkip, e - d - kDateTrim);
        m_label = fmt::format("{}_{}", m_date, m_version);
    } else {
        m_label = fmt::format("Dev_{}", m_version);
    }
}
