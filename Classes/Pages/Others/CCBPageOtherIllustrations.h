#pragma once
/// The hero catalogue's chooser (621): three kinds of heroes and their series.

#include "Pages/Others/CatalogueChooser.h"
#include "frame/PNNodeLoader.h"

class CCBPageOtherIllustrations : public CatalogueChooser {
public:
    static constexpr int kPageId = 621;
    CCBPageOtherIllustrations() : CatalogueChooser(CatalogueTables::heroes()) {}
    static CCBPageOtherIllustrations* create() { return engine::make<CCBPageOtherIllustrations>(); }
};

using CCBPageOtherIllustrationsLoader = PNNodeLoader<CCBPageOtherIllustrations>;
