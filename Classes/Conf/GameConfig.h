#pragma once
/// The level from which each page opens, and the guarded way to open one.

class GameConfig {
public:
    static constexpr int kPetPage = 120;
    /// The player level a page needs (page 120 holds the stage that opens pets instead).
    static int pageOpenLevel(int page);
    /// Opens the page when the player may, else prompts why not.
    static void tryToPage(int page);
};
