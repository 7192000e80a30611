#pragma once
/// One series of the hero catalogue (622); a tap asks for the hero's card and shows it.

#include "Pages/Others/CatalogueGrid.h"
#include "frame/PNNodeLoader.h"

class CCBPageOtherIllustrationsDetail : public CatalogueGrid {
public:
    static constexpr int kPageId = 622;
    static constexpr int kHeroPopup = 727;
    CCBPageOtherIllustrationsDetail() : CatalogueGrid(CatalogueTables::heroes()) {}
    static CCBPageOtherIllustrationsDetail* create() { return engine::make<CCBPageOtherIllustrationsDetail>(); }
    static PageBase* gallerySample();

    void initHero(int type, int series) { open(type, series); }
    void Hero_getRoleInfoHandler(int code, JsonView reply);

protected:
    void showEntry(int confId) override;
};

using CCBPageOtherIllustrationsDetailLoader = PNNodeLoader<CCBPageOtherIllustrationsDetail>;
