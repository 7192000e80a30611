#pragma once
/// The way into the game played as a player plays it, on a started game whose settings point
/// at a server: the loading page runs on to the entry page, its enter button logs in, and a new
/// player goes on through the story, the first hero and the way into town to the home page.
/// Each step answers empty when it got there, else what went wrong.

#include <string>

#include "OffscreenGame.h"

class LoginRoad {
public:
    /// The pages of the road, and the one it ends on.
    static constexpr int kLoadingPage = 799;
    static constexpr int kEntryPage = 793;
    static constexpr int kServerList = 796;
    static constexpr int kStoryPage = 792;
    static constexpr int kFirstHeroPage = 794;
    static constexpr int kStoryScreen = 791;
    static constexpr int kHomePage = 100;
    /// Logging in runs the loading page, the platform login and the first replies.
    static constexpr int kLoginWait = 3000;
    static constexpr int kPageWait = 600;
    /// Frames for the story's first save, and for the heroes of the first choice to fly in.
    static constexpr int kStorySettle = 30;
    static constexpr int kHeroesFlyIn = 120;

    /// From the loading page to the entry page, its server list read.
    static std::string toEntry(OffscreenGame& game);
    /// From the entry page: the enter button, and the opening of a new player, to the home page.
    static std::string enter(OffscreenGame& game);

private:
    static std::string playOpening(OffscreenGame& game);
    static std::string waitForPage(OffscreenGame& game, int id, int maxFrames = kPageWait);
};
