// The game against a hostile server. Each share of the page table is walked as the veteran (and the
// first pages a new player sees as a new player); the first share walks the login and the server list
// before it as well, and the new player's case another new player's story and first hero. Each request
// met is played again with its reply
// spoilt: refused, timed out, cut, broken, empty, or the true payload with members dropped, of the
// wrong kind, negative, huge, emptied, holding unknown ids, format directives or parent folders. The
// account is put back as it stood when the way to the request began, so that each spoiling planned
// is delivered; the figures give both counts, and one not delivered fails the run by name.
//
// The short run (the default) walks a seeded sample of each share's pages and spoils each request met in
// one way the seed picks; PELNO_LONG=1 walks every page and spoils every request in every way. The seed
// is printed; PELNO_SEED=N plays the same run again. PELNO_PAGES=190,204 walks only those pages of a
// share, PELNO_KIND=huge spoils only in that way, and PELNO_FROM=N skips the first N replays, to play
// one fault again or go on after a crash.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HostileRun.h"
#include "JourneyFixture.h"
#include "RunChoices.h"
#include "engine/Log.h"
#include "frame/PageTable.h"

namespace {

using hostile::kindWanted;
using hostile::kKinds;
using hostile::longRun;
using hostile::mix;
using hostile::runSeed;

constexpr int kShares = 8;
/// The short run walks a seeded two pages of every share (and of the new player's pages).
constexpr std::size_t kShortPages = 2;
/// The pages a new player can reach from town in the first minutes.
constexpr int kNewPlayerPages[] = {100, 110, 210, 300, 500, 610};

/// The numbers of a comma-separated environment variable; empty when it is not set.
std::vector<int> listed(const char* name) {
    std::vector<int> out;
    const char* value = std::getenv(name);
    for (const char* p = value; p && *p;) {
        char* end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p) break;
        out.push_back(static_cast<int>(n));
        p = *end == ',' ? end + 1 : end;
    }
    return out;
}

struct Case {
    const char* account;
    int share;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    all.reserve(kShares + 1);
    for (int share = 0; share < kShares; ++share) all.push_back({"veteran", share});
    all.push_back({"new", 0});
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.account) + "_share" + std::to_string(info.param.share);
}

/// The pages of a share in table order: every one in the long run, a seeded few in the short run.
std::vector<int> pagesOf(const Case& c) {
    std::vector<int> pages;
    if (std::string(c.account) == "new") {
        pages.assign(std::begin(kNewPlayerPages), std::end(kNewPlayerPages));
        pages.insert(pages.begin(), hostile::kOpeningRoad);  // another new player's way in first
    } else {
        std::vector<int> ids = PageTable::ids();
        std::erase_if(ids, hostile::isWayInPage);
        std::sort(ids.begin(), ids.end());
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (static_cast<int>(i % kShares) == c.share) pages.push_back(ids[i]);
        if (c.share == 0)
            pages.insert(pages.begin(), {hostile::kLoginRoad, hostile::kServerListRoad});  // the ways in first
    }
    if (const std::vector<int> only = listed("PELNO_PAGES"); !only.empty()) {
        std::erase_if(pages, [&](int id) { return std::find(only.begin(), only.end(), id) == only.end(); });
        return pages;
    }
    if (longRun() || pages.size() <= kShortPages) return pages;
    std::mt19937_64 random(mix(runSeed(), caseName(::testing::TestParamInfo<Case>(c, 0))));
    std::shuffle(pages.begin(), pages.end(), random);
    pages.resize(kShortPages);
    std::sort(pages.begin(), pages.end());
    return pages;
}

class HostileTest : public game_test::JourneyFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        JourneyFixture::SetUp();
        // A hostile server makes the game log what it skips; those lines are its sound answer here.
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
    }

    bool loginAs(const std::string& account) {
        if (account == kAccount) return login();
        if (!player.loginAs(account)) return false;
        player.step(kFirstPrompts);
        return true;
    }
};

TEST_P(HostileTest, NoSpoiltReplyBreaksTheGame) {
    const Case& c = GetParam();
    const std::uint64_t seed = runSeed();
    std::cout << "hostile seed " << seed << " (PELNO_SEED=" << seed << " plays it again), "
              << (longRun() ? "long" : "short") << " run" << std::endl;
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    ASSERT_TRUE(loginAs(c.account));
    const double loggedIn = seconds();
    hostile::HostileRun run(player, standIn, c.account);
    const std::vector<int> pages = pagesOf(c);
    run.walk(pages);
    const double walked = seconds();
    std::cout << "hostile walk: " << pages.size() << " pages, " << run.requests().size() << " requests, "
              << walked - loggedIn << " s" << std::endl;
    const std::size_t kindCount = hostile::kKindCount;
    const char* from = std::getenv("PELNO_FROM");
    const long first = from ? std::strtol(from, nullptr, 10) : 0;
    long pair = 0;
    for (const hostile::Request& request : run.requests()) {
        const std::uint64_t own = mix(seed, request.name());
        for (std::size_t k = 0; k < kindCount; ++k) {
            if (!kindWanted(kKinds[k]) || (!longRun() && !std::getenv("PELNO_KIND") && k != own % kindCount)) continue;
            if (pair++ < first) continue;
            std::cout << "hostile replay " << pair - 1 << ": " << request.describe() << ", " << kKinds[k] << std::endl;
            run.replay(request, kKinds[k], own + k);
        }
    }
    std::cout << "hostile figures: pages " << pages.size() << ", requests " << run.requests().size()
              << ", tamperings planned " << run.planned() << ", delivered " << run.delivered() << ", not reached "
              << run.notReached().size() << ", faults " << run.faults().size() << "; seconds: login " << loggedIn
              << ", walk " << walked - loggedIn << ", replays " << seconds() - walked << std::endl;
    for (const hostile::Request& request : run.requests()) std::cout << "  request " << request.describe() << "\n";
    for (const std::string& fault : run.faults()) ADD_FAILURE() << fault << " (PELNO_SEED=" << seed << ")";
    // A spoiling planned but never delivered is a case the run claims and did not play.
    for (const std::string& missed : run.notReached())
        ADD_FAILURE() << "not delivered: " << missed << " (PELNO_SEED=" << seed << ")";
}

INSTANTIATE_TEST_SUITE_P(Shares, HostileTest, ::testing::ValuesIn(cases()), caseName);

}  // namespace
