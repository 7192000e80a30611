#pragma once
/// Opens pages and popups of the page table one after another on a started game, as the
/// navigator would show them, and lets a visitor look at each once it has settled.

#include <functional>
#include <string>
#include <vector>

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

    using Visitor = std::function<void(int id, engine::Node* screen)>;

    /// Every identifier of the page table, in table order.
    [[nodiscard]] static std::vector<int> allIds();
    /// Shows `id` (a popup over the page shown, a page in place of it), lets it settle and
    /// calls `visit` with the screen on top; false when the identifier has no page.
    static bool open(OffscreenGame& game, int id, const Visitor& visit);
    /// The file of a shot: <out>/<w>x<h>/<id>.png.
    [[nodiscard]] static std::string shotFile(const std::string& out, WindowSize size, int id);
};
