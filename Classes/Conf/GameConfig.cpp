/*
 * Finds the level a page needs in a small fixed table, then either opens the page or prompts with
 * the reason.
 */
#include "Conf/GameConfig.h"

#include "Data/PNUserData.h"
#include "frame/Lang.h"
#include "frame/PageBase.h"
#include "frame/View.h"

namespace {
struct OpenLevel {
    int page;
    int level;
};
/// Page 120 holds a stage (205, whose clearing opens pets), not a level.
constexpr OpenLevel kOpenLevels[] = {{110, 8}, {118, 9},  {120, 205}, {190, 20}, {191, 20},
                                     {201, 7}, {243, 30}, {400, 6},   {998, 11}};
// A page without an entry needs only level 1.
constexpr int kAnyLevel = 1;
}  // namespace

int GameConfig::pageOpenLevel(int page) {
    for (const auto& o : kOpenLevels)
        if (o.page == page) return o.level;
    return kAnyLevel;
}

void GameConfig::tryToPage(int page) {
    auto* user = PNUserData::getInstance();
    // Decided before the level check, because the table's 205 for this page is a stage and must
    // not be compared with the player's level.
    if (page == kPetPage) {
        if (user->getPetOpen()) {
            View::toPage(page);
        } else {
            View::prompt(Lang::getString("common", "unopen"));
        }
        return;
    }
    const int needed = pageOpenLevel(page);
    // Page 243 needs 30: a player at level 29 gets the prompt, at level 30 the page.
    if (user->getLv() >= needed) {
        View::toPage(page);
    } else {
        View::prompt(Lang::getStringWithFormat("common", "open_at_level", needed));
    }
}
