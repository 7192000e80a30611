/*
 * Ties the shared catalogue grid to the skill table: initSkill sends the request through open, the
 * base class fills the cells from the reply, and a tap comes back through the showEntry override.
 */
#pragma once
/// One series of the skill catalogue (624); a tap shows the skill's detail popup.

#include "Pages/Others/CatalogueGrid.h"
#include "frame/PNNodeLoader.h"

class CCBPageOtherSkillIllustrationsDetail : public CatalogueGrid {
public:
    static constexpr int kPageId = 624;
    static constexpr int kSkillPopup = 743;
    CCBPageOtherSkillIllustrationsDetail() : CatalogueGrid(CatalogueTables::skills()) {}
    static CCBPageOtherSkillIllustrationsDetail* create() {
        return engine::make<CCBPageOtherSkillIllustrationsDetail>();
    }
    static PageBase* gallerySample();

    void initSkill(int type, int series) { open(type, series); }

protected:
    void showEntry(int confId) override;
};

using CCBPageOtherSkillIllustrationsDetailLoader = PNNodeLoader<CCBPageOtherSkillIllustrationsDetail>;
