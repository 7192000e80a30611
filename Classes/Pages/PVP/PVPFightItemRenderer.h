#pragma once
/// One row of the arena ladder: the player's head, name, rank and points, and for an opponent a
/// fight button (a revenge button, with a glowing marker, for one who beat the player).

#include "Pages/PVP/ArenaPlayerItemRenderer.h"

class PVPFightItemRenderer : public ArenaPlayerItemRenderer {
public:
    static constexpr const char* kButtonIcon = "list/btn_410.png";
    static constexpr const char* kMarkerSheet = "particle/pvp_btn.plist";
    static constexpr const char* kMarkerFrame = "pvp_btn%d.png";
    static constexpr int kMarkerFrames = 5;
    static constexpr float kMarkerDelay = 0.1f;
    static constexpr float kMarkerRise = 5.0f;
    static constexpr int kMarkerTag = 21;

    static PVPFightItemRenderer* create(PNJingjiInfo* info) { return createFor<PVPFightItemRenderer>(info); }
    void renderItem() override;

private:
    void addMarker();
};
