#pragma once
/// Opens pages and popups of the page table one after another on a started game, as the
/// navigator and their openers would show them, and lets a visitor look at each once it has
/// settled. The screens before the login are met on the login road itself.

#include <functional>
#include <string>
#include <vector>

#include "LoginRoad.h"
#include "OffscreenGame.h"

class Gallery {
public:
    struct WindowSize {
        int width;
        int height;
    };
    /// The example windows: a small phone, a tall phone and a tablet.
    static constexpr WindowSize kSizes[] = {{480, 800}, {720, 1440}, {1536, 2048}};
    /// Frames without a pending request after which a screen counts as settled (its opening
    /// animation has run), and the most frames it is given.
    static constexpr int kSettleFrames = 60;
    static constexpr int kMaxSettleFrames = 1800;
    /// The account the gallery logs in as: every feature open, something in every list.
    static constexpr const char* kAccount = "veteran";
    /// Screens shown on the login road; opened again afterwards they would start it over.
    static constexpr int kRoadIds[] = {LoginRoad::kLoadingPage, LoginRoad::kEntryPage, LoginRoad::kServerList};

    using Visitor = std::function<void(int id, engine::Node* screen)>;
    using MomentVisitor = std::function<void(int id, float seconds, engine::Node* screen)>;

    /// Every identifier of the page table, in table order.
    [[nodiscard]] static std::vector<int> allIds();
    [[nodiscard]] static bool onRoad(int id);
    /// Plays the login road from the start of the game to the home page, calling `visit` on the
    /// loading page, the entry page and its server list on the way; empty, or what went wrong.
    static std::string walkLoginRoad(OffscreenGame& game, const Visitor& visit);
    /// Shows `id` at once, as `open` does, without closing what is open or waiting; false when
    /// the identifier has no page.
    static bool show(int id);
    /// Shows `id` (a popup over the page shown, filled by its row's sample opener when it has
    /// one; a tab of the others area under that area's tab bar; a page in place of it), lets it
    /// settle and calls `visit` with the screen on top; false when the identifier has no page.
    static bool open(OffscreenGame& game, int id, const Visitor& visit);
    /// For a row that plays by itself, steps on from its opening to each of its moments and calls
    /// `visit` there; the page stays open.
    static void playMoments(OffscreenGame& game, int id, const MomentVisitor& visit);
    /// The file of a shot: <out>/<w>x<h>/<id>.png, or <id>_<seconds>s.png at a moment.
    [[nodiscard]] static std::string shotFile(const std::string& out, WindowSize size, int id);
    [[nodiscard]] static std::string shotFile(const std::string& out, WindowSize size, int id, float seconds);

private:
    static std::string showServerList(OffscreenGame& game, const Visitor& visit);
};
