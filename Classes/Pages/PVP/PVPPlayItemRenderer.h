#pragma once
/// One friend of the duel list: head, name, arena rank and the duel button.

#include "Pages/PVP/ArenaPlayerItemRenderer.h"

class PVPPlayItemRenderer : public ArenaPlayerItemRenderer {
public:
    static constexpr const char* kButtonIcon = "list/btn_410.png";

    static PVPPlayItemRenderer* create(PNJingjiInfo* info) { return createFor<PVPPlayItemRenderer>(info); }
    void renderItem() override;
};
