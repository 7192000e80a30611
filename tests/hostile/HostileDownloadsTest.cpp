// The game against a hostile content server. The login road is walked with newer tables announced, and
// the pages of the table are opened in town; every file the game downloads on the way (the language and
// hero tables, at login and in town, and the activity board's pictures) is played again with its
// download spoilt: refused, held, cut off, broken, empty, and a table with members or lines dropped or of
// the wrong kind. After each the stored copy must be the old one or a whole new one, and the player's
// way out with the true file must put it right.
//
// The short run (the default) opens the pages known to download and a seeded few others, and spoils each
// table's way and a seeded two pictures in one way the seed picks; PELNO_LONG=1 opens every page, fails
// on a page that downloads and is not known to, and spoils every download in every way. The seed is
// printed; PELNO_SEED=N plays the same run again and PELNO_KIND=broken spoils only in that way.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DownloadRun.h"
#include "HostileRun.h"
#include "JourneyFixture.h"
#include "Pages/Home/CCBPageHomeActivity.h"
#include "RunChoices.h"
#include "engine/Log.h"
#include "frame/PageTable.h"

namespace {

using hostile::longRun;
using hostile::mix;
using hostile::onlyKind;
using hostile::runSeed;

/// The pages whose opening downloads a file: the short run opens them whatever the seed.
constexpr int kDownloadingPages[] = {CCBPageHomeActivity::kPageId};
/// The other pages the short run opens, and the pictures it spoils.
constexpr std::size_t kShortPages = 2;
constexpr std::size_t kShortPictures = 2;

bool known(int page) {
    return std::find(std::begin(kDownloadingPages), std::end(kDownloadingPages), page) != std::end(kDownloadingPages);
}

/// The pages opened in town, in table order: every one in the long run.
std::vector<int> pagesToOpen(std::mt19937_64& random) {
    std::vector<int> ids = PageTable::ids();
    std::erase_if(ids, hostile::isWayInPage);
    std::sort(ids.begin(), ids.end());
    if (longRun()) return ids;
    std::vector<int> others = ids;
    std::erase_if(others, known);
    std::shuffle(others.begin(), others.end(), random);
    others.resize(std::min(others.size(), kShortPages));
    others.insert(others.end(), std::begin(kDownloadingPages), std::end(kDownloadingPages));
    std::sort(others.begin(), others.end());
    return others;
}

class HostileDownloads : public game_test::JourneyFixture {
protected:
    void SetUp() override {
        JourneyFixture::SetUp();
        // A hostile server makes the game log what it skips; those lines are its sound answer here.
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
    }
};

TEST_F(HostileDownloads, NoSpoiltDownloadBreaksTheGame) {
    const std::uint64_t seed = runSeed();
    std::cout << "hostile downloads seed " << seed << " (PELNO_SEED=" << seed << " plays it again), "
              << (longRun() ? "long" : "short") << " run" << std::endl;
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    ASSERT_TRUE(login());
    std::mt19937_64 random(seed);
    hostile::DownloadRun run(player, standIn);
    const std::vector<int> pages = pagesToOpen(random);
    run.walk(pages);
    const double walked = seconds();
    std::cout << "hostile downloads walk: " << pages.size() << " pages, " << run.downloads().size() << " downloads, "
              << walked << " s" << std::endl;
    for (const hostile::Download& download : run.downloads()) std::cout << "  download " << download.describe() << "\n";

    // The tables at login and in town, and the pictures, are met: the walk itself is checked.
    int loginTables = 0, townTables = 0;
    std::vector<hostile::Download> pictures;
    for (const hostile::Download& download : run.downloads()) {
        if (download.isTable()) {
            ++(download.page == hostile::DownloadRun::kLoginRoad ? loginTables : townTables);
        } else {
            pictures.push_back(download);
            if (!known(download.page))
                ADD_FAILURE() << "page " << download.page << " downloads " << download.path
                              << ": name it among the pages known to download";
        }
    }
    EXPECT_EQ(loginTables, 2) << "both tables are downloaded at login when the server has newer ones";
    EXPECT_EQ(townTables, 2) << "and in town when a reply announces newer ones";
    EXPECT_FALSE(pictures.empty()) << "the activity board's pictures";

    std::vector<hostile::Download> chosen = run.downloads();
    if (!longRun()) {
        std::erase_if(chosen, [](const hostile::Download& d) { return !d.isTable(); });
        std::shuffle(pictures.begin(), pictures.end(), random);
        pictures.resize(std::min(pictures.size(), kShortPictures));
        chosen.insert(chosen.end(), pictures.begin(), pictures.end());
    }
    const std::string only = onlyKind();
    for (const hostile::Download& download : chosen) {
        const std::vector<std::string> kinds = hostile::DownloadRun::kindsFor(download);
        const std::uint64_t own = mix(seed, download.describe());
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (!only.empty() ? kinds[k] != only : !longRun() && k != own % kinds.size()) continue;
            std::cout << "hostile download replay: " << download.describe() << ", " << kinds[k] << std::endl;
            run.replay(download, kinds[k], own + k);
        }
    }
    std::cout << "hostile downloads figures: pages " << pages.size() << ", downloads " << run.downloads().size()
              << ", tamperings planned " << run.planned() << ", delivered " << run.delivered() << ", not reached "
              << run.notReached().size() << ", faults " << run.faults().size() << "; seconds: walk " << walked
              << ", replays " << seconds() - walked << std::endl;
    for (const std::string& fault : run.faults()) ADD_FAILURE() << fault << " (PELNO_SEED=" << seed << ")";
    for (const std::string& missed : run.notReached())
        ADD_FAILURE() << "not delivered: " << missed << " (PELNO_SEED=" << seed << ")";
}

}  // namespace
