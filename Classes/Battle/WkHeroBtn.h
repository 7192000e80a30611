#pragma once
/// A button whose face is a hero's card, on a ground of the hero's star.

#include "Data/PNHeroDescInfo.h"
#include "frame/QxButton.h"

class HeroConfig;

class WkHeroBtn : public QxButton {
public:
    static constexpr const char* kGroundPicture = "p01_common/card_bg_%d.png";

    /// The card of `hero` fitted to the ground's height and centred on it; null when the ground
    /// picture is missing. The last argument is not read.
    static WkHeroBtn* buttonWithFile(HeroConfig* config, PNHeroDescInfo* hero, int unused);
};
