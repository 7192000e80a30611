#pragma once
/// The free guide's overlay: the same layout as the guide's, with no cover and no hole, taking no
/// touches, so the page under it stays usable; only the hand and the character show.

#include "Tutorial/CCBLayerGuilder.h"

class CCBLayerGuiderFree : public CCBLayerGuilder {
public:
    static CCBLayerGuiderFree* create() { return engine::make<CCBLayerGuiderFree>(); }

    void showText(const std::string& text) override;
    void showClick(CCBUnitButton* button) override;
    void hideClick() override;
    void onCCBLoaded() override;
    bool ccTouchBegan(engine::Touch* touch) override;
};

using CCBLayerGuiderFreeLoader = PNNodeLoader<CCBLayerGuiderFree>;
