/*
 * Drives a started game from its loading page to the home page by tapping buttons and stepping
 * frames. toEntry has to succeed before enter, and enter hands over to playOpening, which plays
 * only the opening screens that came up. An empty string means success, and the first message ends
 * the road.
 */
#include "LoginRoad.h"

#include "frame/View.h"

std::string LoginRoad::toEntry(OffscreenGame& game) { return waitForPage(game, kEntryPage, kLoginWait); }

std::string LoginRoad::enter(OffscreenGame& game) {
    if (std::string why = game.tap("enterBtn"); !why.empty()) return why;
    const auto arrived = [] {
        const int page = View::currentPageTag();
        return View::currentPage() && (page == kHomePage || page == kStoryPage || page == kFirstHeroPage);
    };
    if (!game.waitUntil(arrived, kLoginWait)) return "the login did not end; showing " + game.describeScreen();
    return playOpening(game);
}

std::string LoginRoad::playOpening(OffscreenGame& game) {
    std::string why;
    if (View::currentPageTag() == kStoryPage) {
        game.step(kStorySettle);  // the story's first save goes out and back
        why = game.tap("passBtn");
        if (why.empty()) why = waitForPage(game, kFirstHeroPage);
        if (!why.empty()) return why;
    }
    // Checked afresh, not as an else: the story leads on to this page, while a login may also land
    // here directly.
    if (View::currentPageTag() == kFirstHeroPage) {
        game.step(kHeroesFlyIn);
        why = game.tap("enterBtn");
        if (why.empty()) why = waitForPage(game, kStoryScreen);
        if (why.empty()) why = game.tap("entry");
        if (!why.empty()) return why;
    }
    return waitForPage(game, kHomePage);
}

std::string LoginRoad::waitForPage(OffscreenGame& game, int id, int maxFrames) {
    if (game.waitForPage(id, maxFrames)) return {};
    return "waited " + std::to_string(maxFrames) + " frames for page " + std::to_string(id) + "; showing " +
           game.describeScreen();
}
