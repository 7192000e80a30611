#pragma once
/// The level-up burst over a hero: a point carrying a particle flash that removes itself after
/// a second. The caller places and adds it.

#include "engine/Sprite.h"

class PNHeroUpshot : public engine::Sprite {
public:
    static constexpr const char* kPicture = "p01_common/onePoint.png";
    static constexpr const char* kParticle = "particle/levelup.plist";
    static constexpr float kLifetime = 1.0f;

    static PNHeroUpshot* create() { return engine::make<PNHeroUpshot>(); }
    bool init() override;

private:
    void finish(float dt);
};
