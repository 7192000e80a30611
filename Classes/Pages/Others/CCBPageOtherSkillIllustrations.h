#pragma once
/// The skill catalogue's chooser (623): four kinds of skills and their series.

#include "Pages/Others/CatalogueChooser.h"
#include "frame/PNNodeLoader.h"

class CCBPageOtherSkillIllustrations : public CatalogueChooser {
public:
    static constexpr int kPageId = 623;
    CCBPageOtherSkillIllustrations() : CatalogueChooser(CatalogueTables::skills()) {}
    static CCBPageOtherSkillIllustrations* create() { return engine::make<CCBPageOtherSkillIllustrations>(); }
};

using CCBPageOtherSkillIllustrationsLoader = PNNodeLoader<CCBPageOtherSkillIllustrations>;
