#pragma once
/// The menu bar at the foot of every area page: six page buttons (home, heroes, campaign, arena,
/// market, others) spread evenly over the design width. It keeps no selection: each tap asks
/// the page-opening rule, which opens the area or says at which level it opens.

#include <array>

#include "Units/CCBUnitButton.h"
#include "engine/Node.h"
#include "frame/QxEventListener.h"

class CCBMenuPanel : public engine::Layer, public QxEventListener {
public:
    static constexpr const char* kButtonFile = "ccb/unit_button_menu";
    static constexpr const char* kBackground = "p03_menu/bg_menu.png";
    static constexpr const char* kIconFormat = "p03_menu/icon_menu_%d.png";
    static constexpr const char* kLabelBundle = "menu";
    static constexpr std::array<int, 6> kPages = {100, 200, 300, 400, 500, 600};
    static constexpr float kHeight = 90;
    static constexpr float kButtonWidth = 65;
    static constexpr float kMargin = 5;
    static constexpr float kButtonY = 45;
    /// The attention mark (pulsing while shown) and the badge of a page button.
    static constexpr int kMarkTag = 10;
    static constexpr int kBadgeTag = 11;
    static constexpr int kLabelZ = 3;
    static constexpr int kIconZ = 1;
    static constexpr int kMarkZ = 2;
    static constexpr int kBackgroundZ = -1;
    /// The badge shows below this player level.
    static constexpr int kBadgeUntilLevel = 6;

    static CCBMenuPanel* create() { return engine::make<CCBMenuPanel>(); }
    bool init() override;

    /// The centre x of button `index` (0-5) on a bar `width` wide.
    [[nodiscard]] static float buttonCentreX(int index, float width);

    /// The button of an area page; null for any other identifier.
    [[nodiscard]] CCBUnitButton* getPageBtn(int pageId) const;
    /// The badge of that page's button shows while the player is below level 6.
    void changeStatus(int pageId);
    void pageBtnSelector(engine::Node* node);

private:
    void addBackground(float width);
    void addPageButton(int pageId, float x);
};
