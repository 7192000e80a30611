/*
 * Serves the game's texts from a bundled JSON table or a newer downloaded copy. The first
 * getInstance call builds the service from the settings given beforehand. A lookup first compares
 * the live version with the announced one and may start a download; the reply is checked, stored
 * and made live, or ends in the error box, whose retry downloads again. The table changes only in
 * makeLive, which keeps the cached version and font name in step with it. Formatting scans the
 * format before fmt runs it.
 */
#include "frame/Lang.h"

#include <charconv>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "frame/JsonUtil.h"
#include "frame/QxTopLayer.h"

namespace {
constexpr const char* kLangMap = "lang/lang_map.json";
constexpr const char* kDefaultLocale = "defaultLocale";
constexpr const char* kTableName = "string";
constexpr const char* kVersion = "version";
constexpr const char* kBadEntry = "error";

struct Settings {
    std::string deviceLocale;
    std::string contentServer;
    Lang::ErrorBox errorBox;
    std::function<bool()> linkWaiting;
};
Settings& settings() {
    static Settings s;
    return s;
}

/// The leading decimal integer of a text, as a C reader takes it ("12abc" is 12, "x" is 0).
int leadingInt(const std::string& text) {
    // from_chars takes neither blanks nor a plus sign, so both are stepped over first. A number
    // too large for int leaves the value at 0.
    std::size_t start = text.find_first_not_of(" \t\n");
    if (start == std::string::npos) return 0;
    const char* begin = text.data() + start;
    if (*begin == '+') ++begin;
    int value = 0;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

/// The version of a table, when it has one as a string.
std::optional<int> versionOf(const Json::Value& table) {
    const Json::Value& v = JsonUtil::member(table, kVersion);
    if (!v.isString()) return std::nullopt;
    return leadingInt(v.asString());
}

/// Whether a table reads whole: beside its version, every member a bundle of texts. A copy whose bundles
/// or texts turned into something else is broken, not new: it would show "error" where a text belongs.
bool isWhole(const Json::Value& table) {
    // The table must be an object, since name() reads member names.
    // {"version":"7","btn":{"buy":5}} fails because 5 is no text.
    for (auto bundle = table.begin(); bundle != table.end(); ++bundle) {
        if (bundle.name() == kVersion) continue;
        if (!bundle->isObject()) return false;
        for (const Json::Value& text : *bundle)
            if (!text.isString()) return false;
    }
    return true;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

// --- life ------------------------------------------------------------------------------------

Lang* Lang::getInstance() {
    // Lives until the process ends, past the engine's own statics: never released.
    static Lang* instance = [] {
        auto* lang = new Lang();
        lang->init();
        return lang;
    }();
    return instance;
}

// Runs inside the initializer of getInstance's static, so nothing called from here may go through
// getInstance. readFolder comes first because it sets the folder used in the path, and switchLang
// last because it compares the stored copy with the bundled table.
bool Lang::init() {
    m_locale = settings().deviceLocale;
    readFolder();
    std::string path = format("lang/%s/%s.json", m_folder, kTableName);
    if (auto table = JsonUtil::readFile(path); table && table->isObject()) {
        makeLive(std::move(*table));
    } else {
        engine::logMissing("language table " + path);
    }
    switchLang();
    return true;
}

void Lang::setDeviceLocale(std::string locale) { settings().deviceLocale = std::move(locale); }
void Lang::setContentServer(std::string address) { settings().contentServer = std::move(address); }
void Lang::setErrorBox(ErrorBox box) { settings().errorBox = std::move(box); }
void Lang::setLinkWaiting(std::function<bool()> query) { settings().linkWaiting = std::move(query); }
bool Lang::isDownloading() { return getInstance()->m_downloading; }

void Lang::readFolder() {
    auto map = JsonUtil::readFile(kLangMap);
    if (!map) {
        engine::logMissing(kLangMap);
        return;
    }
    // With a map of "defaultLocale":"en" and "en":"english", a device locale "fr" that the map
    // lacks becomes "en" and the folder "english".
    if (!JsonUtil::member(*map, m_locale).isString()) m_locale = JsonUtil::getString(*map, kDefaultLocale);
    m_folder = JsonUtil::getString(*map, m_locale);
}

void Lang::switchLang() {
    auto text = engine::FileUtils::get().readWritableText(kDownloadedFile);
    if (!text) return;
    auto stored = JsonUtil::parse(*text);
    if (!stored || !stored->isObject() || !versionOf(*stored)) {
        engine::logWarning("stored language table ignored: not a table with a version");
        return;
    }
    // m_tableVersion is 0 both for version "0" and for no version, so versionOf is asked as well.
    // Over a bundled version 5, a stored 6 goes live and a stored 5 does not.
    if (!versionOf(m_stringMap) || *versionOf(*stored) > m_tableVersion) {
        makeLive(std::move(*stored));
        engine::logInfo("replace lang with local lang");
    }
}

void Lang::makeLive(Json::Value table) {
    m_stringMap = std::move(table);
    m_tableVersion = versionOf(m_stringMap).value_or(0);
    m_fontName.clear();
}

int Lang::tableVersion() const { return m_tableVersion; }

// --- lookups ---------------------------------------------------------------------------------

std::string Lang::getString(std::string_view bundle, std::string_view key) {
    return getInstance()->lookup(bundle, key);
}

// Has no side effects, so exist can ask without starting a download. find must not be called on a
// string or an array, hence the type checks before it.
const Json::Value* Lang::entry(std::string_view bundle, std::string_view key) const {
    if (!m_stringMap.isObject()) return nullptr;
    const Json::Value* b = m_stringMap.find(bundle.data(), bundle.data() + bundle.size());
    if (!b || !b->isObject()) return nullptr;
    const Json::Value* e = b->find(key.data(), key.data() + key.size());
    return (e && !e->isNull()) ? e : nullptr;
}

std::string Lang::lookup(std::string_view bundle, std::string_view key) {
    checkVersion();
    // Fetched after checkVersion and not used after repairEntry, since replacing the table would
    // leave the pointer dangling.
    const Json::Value* e = entry(bundle, key);
    if (!e) return {};
    if (e->isString()) return e->asString();
    engine::logError("language entry {}/{} is no text", bundle, key);
    repairEntry();
    return kBadEntry;
}

bool Lang::hasString(std::string_view bundle, std::string_view key) { return getInstance()->exist(bundle, key); }

bool Lang::exist(std::string_view bundle, std::string_view key) const { return entry(bundle, key) != nullptr; }

const std::string& Lang::getPageBundle(int pageId) {
    auto& cache = getInstance()->m_pageBundles;
    auto it = cache.find(pageId);
    // Map nodes do not move when others are added, so references handed out earlier stay valid.
    if (it == cache.end()) it = cache.emplace(pageId, std::to_string(pageId)).first;
    return it->second;
}

std::string Lang::getErrorMsg(int code) {
    std::string key = std::to_string(code);
    if (hasString("error", key)) return getString("error", key);
    return getStringWithFormat("error", "unknown", code);
}

const std::string& Lang::fontName() {
    Lang* lang = getInstance();
    if (lang->m_fontName.empty()) lang->m_fontName = getString("common", "font");
    return lang->m_fontName;
}

// --- version and download --------------------------------------------------------------------

void Lang::checkVersion() {
    if (m_tableVersion >= s_announcedVersion && versionOf(m_stringMap)) return;
    if (m_downloadedFor == s_announcedVersion || m_downloading) return;
    if (versionOf(m_stringMap)) engine::logInfo("find new lang");
    // Recorded before the call, because downloadLang can fail at once and open the error box, and
    // a lookup made while that box is filled would come back here.
    m_downloadedFor = s_announcedVersion;
    downloadLang();
}

// During a running download the call passes the test below: downloadLang returns at once, but the
// spinner goes up and stays until that download ends.
void Lang::repairEntry() {
    // One repair per announced version, so that a table broken on the server does not loop.
    if (!m_downloading && m_repairedFor == s_announcedVersion) return;
    m_repairedFor = s_announcedVersion;
    QxTopLayer* top = QxTopLayer::getInstance();
    if (!top->getIsWating()) {
        top->ShowWaiting();
        m_raisedSpinner = true;
    }
    downloadLang();
}

void Lang::downloadLang() {
    if (m_downloading) return;
    const std::string& server = settings().contentServer;
    if (server.empty()) {
        engine::logError("no content server is set; the language table cannot be downloaded");
        downloadError();
        return downloadEnded();
    }
    m_downloading = true;
    engine::logInfo("begin download new lang！");
    std::string url = server;
    if (!url.empty() && url.back() != '/') url += '/';
    url += kDownloadPath;
    engine::HttpClient::get().get(url, engine::HttpRequest::Handler(this, &Lang::loadNewAssetVersion).hold());
}

void Lang::loadNewAssetVersion(const engine::HttpResponse& response) {
    m_downloading = false;
    if (!response.succeeded) {
        engine::logWarning("language download failed: {}", response.error);
        downloadError();
        return downloadEnded();
    }
    std::string body = response.text();
    auto table = JsonUtil::parse(body);
    if (!table || !table->isObject() || !versionOf(*table) || !isWhole(*table)) {
        engine::logWarning("language download refused: not a whole table with a version");
        downloadError();
        return downloadEnded();
    }
    // A copy that cannot be stored is still used now; the next start downloads again.
    engine::FileUtils::get().writeAtomic(kDownloadedFile, body);
    // The download goes live whatever its version number; only switchLang, at the next start,
    // compares the stored copy with the bundled table.
    makeLive(std::move(*table));
    engine::logInfo("download lang complete!");
    downloadEnded();
}

void Lang::downloadEnded() {
    if (!m_raisedSpinner) return;
    m_raisedSpinner = false;
    bool linkWaiting = settings().linkWaiting && settings().linkWaiting();
    if (!linkWaiting) QxTopLayer::getInstance()->RemoveWaiting();
}

void Lang::downloadError() {
    if (m_errorBoxOpen) return;
    if (!settings().errorBox.open) {
        engine::logError("language download failed and no message box is installed");
        return;
    }
    // Set before open runs, because the opener may call errorBoxClosed when no box could be shown.
    // Setting it afterwards would leave the flag true and suppress later boxes.
    m_errorBoxOpen = true;
    settings().errorBox.open(*this);
}

void Lang::retryDownload(engine::Node*) {
    if (m_errorBoxOpen && settings().errorBox.close) settings().errorBox.close();
    // Cleared before downloadLang, so that an immediate failure can open a new box. The retry
    // bypasses checkVersion, so m_downloadedFor does not hold it back.
    m_errorBoxOpen = false;
    downloadLang();
}

// --- formatting ------------------------------------------------------------------------------

bool Lang::isFormatSafe(std::string_view fmt) {
    auto refuse = [&](std::string_view why) {
        logFormatError(fmt, why);
        return false;
    };
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%') continue;
        if (++i == fmt.size()) return refuse("a lone % at the end");
        if (fmt[i] == '%') continue;
        while (i < fmt.size() && std::string_view("-+ #0").find(fmt[i]) != std::string_view::npos) ++i;
        for (int part = 0; part < 2; ++part) {
            if (i < fmt.size() && fmt[i] == '*') return refuse("a width taken from the arguments");
            long width = 0;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
                width = width * 10 + (fmt[i++] - '0');
                // Tested after each digit, so a long run cannot overflow: "%99999d" is refused at
                // 9999.
                if (width > kMaxFieldWidth) return refuse("a width beyond the limit");
            }
            if (part == 0 && i < fmt.size() && fmt[i] == '.')
                ++i;
            else
                break;
        }
        while (i < fmt.size() && std::string_view("hlLqjzt").find(fmt[i]) != std::string_view::npos) ++i;
        if (i == fmt.size()) return refuse("a conversion cut short");
    }
    return true;
}

void Lang::logFormatError(std::string_view fmt, std::string_view why) {
    engine::logError("format refused ({}): {}", why, fmt);
}

std::string Lang::clip(std::string text) {
    if (text.size() <= kMaxFormatted) return text;
    // text[cut] is the first byte dropped. If a three-byte UTF-8 character starts at 102397, the
    // bytes at 102399 and 102398 are continuations, so the cut moves back to 102397 and the whole
    // character goes.
    std::size_t cut = kMaxFormatted;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    text.resize(cut);
    return text;
}

std::string Lang::insertEnter(std::string_view text, int n) {
    if (n <= 0) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    int ascii = 0;
    int units = 0;
    bool due = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        out.push_back(static_cast<char>(byte));
        if (byte >= 32 && byte <= 126) {
            if (++ascii % 2 == 1) ++units;
        } else {
            // k is the number of bytes so far outside printable ASCII, and every third one
            // completes a unit. With n = 2, three three-byte characters reach units 1 and 2 at
            // bytes 3 and 6, so the break follows the second character.
            auto k = static_cast<int>(i + 1) - ascii;
            if (k != 0 && k % 3 == 0) ++units;
        }
        // Without the zero test, 0 % n would ask for a break at bytes that complete no unit.
        if (units != 0 && units % n == 0) {
            due = true;
            units = 0;
        }
        // The break waits for the end of the character it falls in.
        bool atBoundary = i + 1 == text.size() || !isContinuation(static_cast<unsigned char>(text[i + 1]));
        if (due && atBoundary) {
            out.push_back('\n');
            due = false;
        }
    }
    return out;
}
