#include "DownloadRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>
#include <json/json.h>

#include "Conf/HeroConfig.h"
#include "HostileScreens.h"
#include "LoginRoad.h"
#include "OffscreenGame.h"
#include "Popup/CCBPagePopupTip.h"
#include "TapProbe.h"
#include "engine/FileUtils.h"
#include "engine/Texture.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/PageTable.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/DownloadHeroConfig.h"
#include "net/Server.h"

namespace hostile {

namespace {

constexpr const char* kLanguagePath = "asset/lang/zh_cn/string.json";
constexpr const char* kHeroPath = "asset/config/heroConfig/config_hero.json";
/// Frames the game plays on quietly: before the enter button is tapped, and after a settling.
constexpr int kQuietFrames = 15;
/// Frames given to the spoilt download to be asked for (the stand-in is asked every few frames).
constexpr int kAskWait = 900;
constexpr int kAskEvery = 10;
/// Frames played after the spoilt download has been answered: long enough for a retry of its own.
constexpr int kPumpFrames = 150;
/// Frames a download is held back while the game plays on.
constexpr int kHeldFrames = 300;
/// How often one spoilt way may fetch its file: the download and one repair of a table that reads wrong.
constexpr int kMostFetches = 2;

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

/// A language table the game can read whole: a text version, and bundles of texts.
bool wholeLanguageTable(const Json::Value& table) {
    if (!table.isObject() || !table["version"].isString()) return false;
    for (const std::string& bundle : table.getMemberNames()) {
        if (bundle == "version") continue;
        const Json::Value& texts = table[bundle];
        if (!texts.isObject()) return false;
        for (const std::string& key : texts.getMemberNames())
            if (!texts[key].isString()) return false;
    }
    return true;
}

/// A hero table the game can read whole: records with their tags, and a whole-number version last.
bool wholeHeroTable(const Json::Value& table) {
    if (!table.isArray() || table.empty()) return false;
    const Json::Value& last = table[table.size() - 1];
    if (!last.isObject() || !last["version"].isInt()) return false;
    for (Json::ArrayIndex i = 0; i + 1 < table.size(); ++i)
        if (!table[i].isObject() || !table[i]["tag"].isInt()) return false;
    return true;
}

int versionOf(const Download& download, const std::string& text) {
    const Json::Value table = JsonUtil::parse(text).value_or(Json::Value());
    if (download.isLanguage()) return table.isObject() ? std::atoi(table["version"].asCString()) : -1;
    return table.isArray() && !table.empty() ? table[table.size() - 1]["version"].asInt() : -1;
}

std::string summary(const std::optional<std::string>& bytes) {
    if (!bytes) return "none";
    std::string head = bytes->substr(0, 40);
    std::replace_if(
        head.begin(), head.end(), [](char c) { return c < ' '; }, '.');
    return fmt::format("{} bytes \"{}\"", bytes->size(), head);
}

/// Whether two copies of a file are the same file: the same bytes, or for a picture the same picture (a
/// copy cut after its last row still shows whole).
bool sameFile(const Download& download, const std::optional<std::string>& copy, const std::string& truth) {
    if (!copy) return false;
    if (*copy == truth || download.isTable()) return *copy == truth;
    engine::Image mine;
    engine::Image real;
    const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    return mine.loadFromMemory(bytes(*copy)) && real.loadFromMemory(bytes(truth)) && mine.width() == real.width() &&
           mine.height() == real.height() && mine.pixels() == real.pixels();
}

}  // namespace

bool Download::isLanguage() const { return path == kLanguagePath; }
bool Download::isHeroTable() const { return path == kHeroPath; }

std::string Download::storedName() const {
    if (isLanguage()) return std::string(Lang::kDownloadedFile);
    if (isHeroTable()) return DownloadHeroConfig::kFileName;
    return path.substr(path.rfind('/') + 1);
}

std::string Download::describe() const {
    return page == DownloadRun::kLoginRoad ? path + " on the login road" : fmt::format("{} on page {}", path, page);
}

DownloadRun::DownloadRun(game_test::Player& player, game_test::StandIn& standIn)
    : m_player(player),
      m_standIn(standIn),
      m_languageVersion(versionOf({kLanguagePath, 0}, standIn.contentFile(kLanguagePath))),
      m_heroVersion(versionOf({kHeroPath, 0}, standIn.contentFile(kHeroPath))),
      m_watch(player, standIn) {
    m_watch.awaitDownloads();
}

DownloadRun::~DownloadRun() = default;

// --- stepping -------------------------------------------------------------------------------------

bool DownloadRun::tap(engine::Node* node) {
    if (!hostile::tap(m_watch, node)) return false;
    step();
    return true;
}

// --- ways -----------------------------------------------------------------------------------------

void DownloadRun::tidy() {
    putAway(m_watch);
    const int page = View::currentPageTag();
    if (page == LoginRoad::kLoadingPage || page == LoginRoad::kEntryPage) {
        // A way in left half-way (a spoilt table stopped the loading page): the player comes in again.
        settle();
        if (!play(kLoginRoad)) fault("logging in again: showing " + OffscreenGame::describeScreen());
    } else if (page != LoginRoad::kHomePage) {
        View::toPage(LoginRoad::kHomePage);
    }
    settle();
}

bool DownloadRun::play(int page) {
    if (page != kLoginRoad) return open(page);
    View::logout(true);
    step();
    if (!View::toPage(LoginRoad::kLoadingPage)) return false;
    return enterFromEntry();
}

bool DownloadRun::enterFromEntry(const std::function<bool()>& stop) {
    const auto entryShown = [] {
        engine::Node* enter = member("enterBtn");
        return shown(LoginRoad::kEntryPage) && enter && TapProbe::whyNotTappable(enter).empty() && !Server::isBusy();
    };
    const auto stopped = [] {
        engine::Node* retry = member("retryBtn");
        return shown(LoginRoad::kLoadingPage) && retry && TapProbe::whyNotTappable(retry).empty();
    };
    const auto halt = [&] { return stopped() || (stop && stop()); };
    if (!waitUntil([&] { return entryShown() || halt(); }, LoginRoad::kLoginWait) || halt()) return false;
    step(kQuietFrames);
    if (!tap(member("enterBtn"))) return false;
    return waitUntil([&] { return shown(LoginRoad::kHomePage) || (stop && stop()); }, LoginRoad::kLoginWait);
}

bool DownloadRun::open(int page) {
    if (!PageTable::find(page)) return false;
    leaveIfShown(m_watch, page);
    return openAsTable(page);
}

// --- files ----------------------------------------------------------------------------------------

std::string DownloadRun::announceNewer(const Download& download) {
    // Each way is met with a table newer than any before, so that the game downloads it again.
    const std::string base = m_standIn.contentFile(download.path);
    Json::Value table = JsonUtil::parse(base).value_or(Json::Value());
    std::string text;
    if (download.isLanguage()) {
        table["version"] = std::to_string(++m_languageVersion);
        text = compact(table);
        m_standIn.replaceLanguageTable(text, m_languageVersion);
    } else {
        if (!table.isArray() || table.empty()) table.append(Json::Value(Json::objectValue));
        table[table.size() - 1]["version"] = ++m_heroVersion;
        text = compact(table);
        m_standIn.replaceHeroTable(text, m_heroVersion);
    }
    return text;
}

std::string DownloadRun::truth(const Download& download) { return m_standIn.contentFile(download.path); }

std::optional<std::string> DownloadRun::stored(const Download& download) {
    const std::string path = engine::FileUtils::get().writablePath(download.storedName());
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string DownloadRun::ready(const Download& download) {
    if (download.isTable()) return announceNewer(download);
    // A picture in the cache is never fetched again: the way meets it once it is gone.
    std::filesystem::remove(engine::FileUtils::get().writablePath(download.storedName()));
    return truth(download);
}

std::vector<std::string> DownloadRun::filesSince(std::size_t from) const {
    const Json::Value files = m_standIn.files();
    std::vector<std::string> out;
    for (Json::ArrayIndex i = static_cast<Json::ArrayIndex>(from); i < files.size(); ++i) {
        std::string path = files[i].asString();
        if (!path.empty() && path.front() == '/') path.erase(0, 1);
        out.push_back(std::move(path));
    }
    return out;
}

void DownloadRun::noteDownloads(int page, std::size_t from) {
    for (const std::string& path : filesSince(from)) {
        const bool known = std::any_of(m_downloads.begin(), m_downloads.end(),
                                       [&](const Download& d) { return d.path == path && d.page == page; });
        const bool metOnAPage = std::any_of(m_downloads.begin(), m_downloads.end(),
                                            [&](const Download& d) { return d.path == path && d.page != kLoginRoad; });
        // A file is met on one page of the town: another page that shows the same picture adds nothing.
        if (!known && (page == kLoginRoad || !metOnAPage)) m_downloads.push_back({path, page});
    }
}

// --- the walk -------------------------------------------------------------------------------------

void DownloadRun::walk(const std::vector<int>& pages) {
    m_watch.guard("the walk of the login road");
    tidy();
    announceNewer({kLanguagePath, 0});
    announceNewer({kHeroPath, 0});
    std::size_t from = m_standIn.files().size();
    if (!play(kLoginRoad))
        fault("the login road with newer tables did not come home; " + OffscreenGame::describeScreen());
    settle();
    noteDownloads(kLoginRoad, from);
    for (int page : pages) {
        m_watch.guard(fmt::format("the walk of page {}", page));
        tidy();
        from = m_standIn.files().size();
        if (!open(page)) continue;
        settle();
        noteDownloads(page, from);
    }
    // Tables announced anew in town are met on the page whose reply brings the news, the language table
    // once a text is looked up after it (on that page, or home again): each page is tried until both are.
    tidy();
    announceNewer({kLanguagePath, 0});
    announceNewer({kHeroPath, 0});
    std::vector<std::string> unmet{kLanguagePath, kHeroPath};
    for (auto page = pages.begin(); page != pages.end() && !unmet.empty(); ++page) {
        m_watch.guard(fmt::format("the walk of page {} with newer tables", *page));
        tidy();
        from = m_standIn.files().size();
        if (!open(*page)) continue;
        settle();
        View::toPage(LoginRoad::kHomePage);
        settle();
        for (const std::string& path : filesSince(from)) {
            const auto met = std::find(unmet.begin(), unmet.end(), path);
            if (met == unmet.end()) continue;
            m_downloads.push_back({path, *page});
            unmet.erase(met);
        }
    }
}

std::vector<std::string> DownloadRun::kindsFor(const Download& download) {
    std::vector<std::string> kinds{"refuse", "timeout", "drop", "broken", "empty"};
    if (download.isTable()) kinds.insert(kinds.end(), {"dropMembers", "wrongKind"});
    return kinds;
}

// --- the replay -----------------------------------------------------------------------------------

void DownloadRun::replay(const Download& download, const std::string& kind, std::uint64_t seed) {
    m_current = download.describe() + ", download " + kind + ", seed " + std::to_string(seed);
    m_watch.guard(m_current);
    ++m_planned;
    tidy();
    const std::string truth = ready(download);
    const std::optional<std::string> before = stored(download);
    const std::size_t from = m_standIn.files().size();
    const std::size_t sentFrom = m_watch.sent().size();
    // Every download of the file is spoilt while the way plays: a game that fetched it again and again
    // would meet the spoilt copy each time.
    m_standIn.tamperFile(download.path, kind, seed, 0, -1);
    const auto asked = [&] {
        const std::vector<std::string> files = filesSince(from);
        return std::find(files.begin(), files.end(), download.path) != files.end();
    };
    const bool reached = [&] {
        if (download.page != kLoginRoad) return open(download.page);
        View::logout(true);
        step();
        if (!View::toPage(LoginRoad::kLoadingPage)) return false;
        // The road goes on as a player goes on (a table may come only once the entry page is left); a held
        // download stops it where it waits, asked for now and then.
        int polls = 0;
        enterFromEntry([&] { return kind == "timeout" && ++polls % kAskEvery == 0 && asked(); });
        return true;
    }();
    bool met = false;
    for (int i = 0; reached && i < kAskWait && !met; i += kAskEvery) {
        // A table announced in town is met as the walk met it: on the page, or home again after it.
        if (i == kAskWait / 3 && download.page != kLoginRoad) View::toPage(LoginRoad::kHomePage);
        step(kAskEvery);
        met = asked();
    }
    if (!met) {
        m_standIn.tamperFile(download.path, kind, seed, 0, 0);
        missed("the file was not asked for; showing " + OffscreenGame::describeScreen());
        tidy();
        return;
    }
    ++m_delivered;
    if (kind == "timeout") {
        // The game plays on while the download is held, then the late true file comes.
        step(kHeldFrames);
        if (m_standIn.heldFileCount(download.path) == 0) fault("the held download was not held");
        m_standIn.tamperFile(download.path, kind, seed, 0, 0);
        m_standIn.releaseFile(download.path);
    } else {
        step(kPumpFrames);
        m_standIn.tamperFile(download.path, kind, seed, 0, 0);
    }
    if (!settle()) fault("the calls and downloads never ended");
    step(kQuietFrames);
    const std::vector<std::string> files = filesSince(from);
    const auto fetches = std::count(files.begin(), files.end(), download.path);
    if (fetches > kMostFetches) fault(fmt::format("the file was fetched {} times without the player asking", fetches));
    checkRepeats(sentFrom);
    checkScreen();
    checkStored(download, before, truth);
    putRight(download, truth);
    tidy();
}

void DownloadRun::checkRepeats(std::size_t from) {
    for (const auto& [name, count] : m_watch.fastRepeats(from))
        fault(fmt::format("{} went again too soon {} times; sent at{}", name, count, m_watch.sendTimes(name, from)));
}

void DownloadRun::checkScreen() {
    for (const std::string& left : m_watch.leftOnScreen()) fault(left);
}

void DownloadRun::checkStored(const Download& download, const std::optional<std::string>& before,
                              const std::string& truth) {
    const std::optional<std::string> now = stored(download);
    if (now == before || sameFile(download, now, truth)) return;
    if (now && download.isTable()) {
        // A table the server sent whole, though not the true one, is a whole new copy.
        const Json::Value table = JsonUtil::parse(*now).value_or(Json::Value());
        if (download.isLanguage() ? wholeLanguageTable(table) : wholeHeroTable(table)) return;
    }
    fault("the stored copy is neither the old one nor a whole new one: " + summary(now) + ", before " +
          summary(before));
}

bool DownloadRun::liveIs(const Download& download, const std::string& truth) const {
    if (download.isLanguage()) return Lang::getInstance()->tableVersion() == versionOf(download, truth);
    if (download.isHeroTable()) return HeroConfig::version() == versionOf(download, truth);
    return true;  // a picture is taken from its stored copy
}

void DownloadRun::putRight(const Download& download, std::string truth) {
    // The player's way out of a failed download: the language box's one button, or the loading page's
    // retry; each asks for the file again, which comes true now.
    auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
    if (box && Lang::getInstance()->isErrorBoxOpen() && !tap(box->getBtn())) fault("the language box's retry");
    settle();
    if (shown(LoginRoad::kLoadingPage)) {
        if (engine::Node* retry = member("retryBtn"); retry && retry->isVisible() && !tap(retry))
            fault("the loading page's retry could not be tapped");
        settle();
    }
    if (shown(LoginRoad::kEntryPage) && !enterFromEntry())
        fault("the entry page led nowhere after the retry; showing " + OffscreenGame::describeScreen());
    settle();
    if (!sameFile(download, stored(download), truth) || !liveIs(download, truth)) {
        // No retry was offered (the file is fetched again once it changes): the next one comes true.
        tidy();
        truth = ready(download);
        if (!play(download.page)) fault("the way with the true file did not come to its end");
        settle();
    }
    if (!sameFile(download, stored(download), truth))
        fault("the true file did not put the stored copy right: " + summary(stored(download)));
    if (!liveIs(download, truth)) fault("the true file was not taken into use");
}

void DownloadRun::missed(const std::string& why) {
    m_notReached.push_back(m_current + ": " + why);
    std::cout << "hostile download not reached: " << m_notReached.back() << std::endl;
}

void DownloadRun::fault(const std::string& what) {
    m_faults.push_back(m_current + ": " + what);
    std::cout << "hostile download fault: " << m_faults.back() << std::endl;
}

}  // namespace hostile
