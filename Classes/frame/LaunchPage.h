#pragma once
/// The page the host was started with (`--page ID`), opened once after the first login has shown
/// the town: the way to pages that nothing in the game opens. A page is opened as its row of the
/// page table says: through its sample opener when it has one (which gives it the data it needs,
/// or builds a page whose identifier is routed elsewhere), as a popup, or as a page.

class LaunchPage {
public:
    /// Opens the host's page, once: after that (a second login) it does nothing.
    static void openRequested();
    /// Opens page `id` as its row says; false when the table has no such row or it could not be opened.
    static bool open(int id);
    /// The identifier in the host's launch options, 0 when there is none or it is no number.
    [[nodiscard]] static int requested();
};
