#pragma once
/// The game played against a hostile content server. First a walk: the login road with newer tables
/// announced, then each page of a list opened as the page table opens it; every content file the game
/// downloads on the way is noted with the way that made it download. Then, for a noted download, a
/// replay: the way played again (a newer table announced, or the cached picture gone) with the stand-in
/// told to spoil every download of that file, frames pumped for a bounded time, and what must hold
/// afterwards checked: the frame loop went on, the file was not fetched again and again, no game request
/// came again sooner than its page's timer, no spinner, lock or orphaned cover stayed, and the stored
/// copy is the old one or a whole new one. Then the player's way out (the retry, or the next newer
/// file) with the true file must put things right. Every breach is kept as a fault line.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CallWatch.h"
#include "Player.h"
#include "StandIn.h"

namespace hostile {

/// A file the game downloads, and the way that makes it: the login road (`page` is the entry page's
/// road) or a page opened in town.
struct Download {
    /// Below the content address: "asset/lang/zh_cn/string.json", "asset/activity/101_icon.png".
    std::string path;
    int page = 0;

    [[nodiscard]] bool isLanguage() const;
    [[nodiscard]] bool isHeroTable() const;
    [[nodiscard]] bool isTable() const { return isLanguage() || isHeroTable(); }
    /// The file's name in the game's writable folder.
    [[nodiscard]] std::string storedName() const;
    [[nodiscard]] std::string describe() const;
};

class DownloadRun {
public:
    /// The road of the login: a logout, the loading page as at start, its enter button, home.
    static constexpr int kLoginRoad = 793;

    DownloadRun(game_test::Player& player, game_test::StandIn& standIn);
    ~DownloadRun();
    DownloadRun(const DownloadRun&) = delete;
    DownloadRun& operator=(const DownloadRun&) = delete;

    /// Plays the login road with newer tables announced, then opens each page, noting the downloads first
    /// met on each way; then, with newer tables announced again, opens the pages until both are met in town.
    void walk(const std::vector<int>& pages);
    [[nodiscard]] const std::vector<Download>& downloads() const { return m_downloads; }

    /// The ways a download of this file can be spoilt: the members of a picture mean nothing.
    [[nodiscard]] static std::vector<std::string> kindsFor(const Download& download);
    /// Plays the download's way again with every download of its file spoilt as `kind` says, checks,
    /// then lets the true file through as the player would ask for it again and checks that it was taken.
    void replay(const Download& download, const std::string& kind, std::uint64_t seed);

    [[nodiscard]] const std::vector<std::string>& faults() const { return m_faults; }
    [[nodiscard]] int planned() const { return m_planned; }
    [[nodiscard]] int delivered() const { return m_delivered; }
    [[nodiscard]] const std::vector<std::string>& notReached() const { return m_notReached; }

private:
    // Stepping, with every call sent noted.
    void step(int frames = 1) { m_watch.step(frames); }
    /// Steps until no game call and no download is out; false when they never ended.
    bool settle() { return m_watch.settle(); }
    bool waitUntil(const std::function<bool()>& done, int maxFrames) { return m_watch.waitUntil(done, maxFrames); }
    /// A tap, and a frame more for what it opens.
    bool tap(engine::Node* node);

    /// Popups and reward shows put away, and the player home, logged in again if a way left it outside.
    void tidy();
    /// Plays the way: the login road, or the page opened from town. False when it did not come to its end
    /// (a spoilt download may stop the road at the loading page: that is for the checks to judge).
    bool play(int page);
    /// From the entry page through its enter button home; false when the loading page stopped at its retry,
    /// or `stop` said so on the way.
    bool enterFromEntry(const std::function<bool()>& stop = {});
    bool open(int page);

    /// A newer copy of the download's table handed out and announced; the text of it.
    std::string announceNewer(const Download& download);
    /// The true file the stand-in hands out for the download now.
    [[nodiscard]] std::string truth(const Download& download);
    [[nodiscard]] static std::optional<std::string> stored(const Download& download);
    /// Readies the way: a newer table announced, or the picture and the ones after it taken out of the cache.
    std::string ready(const Download& download);
    /// The content paths asked for since `from`.
    [[nodiscard]] std::vector<std::string> filesSince(std::size_t from) const;
    void noteDownloads(int page, std::size_t from);

    void checkRepeats(std::size_t from);
    void checkScreen();
    void checkStored(const Download& download, const std::optional<std::string>& before, const std::string& truth);
    /// The player's way out of a failed download, then the true file: the retry when one is offered, else
    /// a newer file on the same way; checks that the stored copy and the table in use are the true ones.
    void putRight(const Download& download, std::string truth);
    [[nodiscard]] bool liveIs(const Download& download, const std::string& truth) const;
    void fault(const std::string& what);
    void missed(const std::string& why);

    game_test::Player& m_player;
    game_test::StandIn& m_standIn;
    std::vector<Download> m_downloads;
    int m_languageVersion;
    int m_heroVersion;
    std::string m_current;
    std::vector<std::string> m_faults;
    int m_planned = 0;
    int m_delivered = 0;
    std::vector<std::string> m_notReached;
    game_test::CallWatch m_watch;
};

}  // namespace hostile
