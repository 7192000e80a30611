/*
 * Builds a sprite with a particle child and a one-shot timer that takes both away.
 */
#include "List/PNHeroUpshot.h"

#include "engine/ParticleSystem.h"
#include "engine/Texture.h"

bool PNHeroUpshot::init() {
    // Not initWithFile, which calls init again.
    if (!Sprite::init()) return false;
    // A missing picture or particle file does not fail init, so the timer still runs.
    if (engine::Texture* picture = engine::TextureCache::get().addImage(kPicture)) setTexture(picture);
    if (auto* burst = engine::ParticleSystem::create(kParticle)) {
        burst->setPositionType(engine::ParticleSystem::PositionType::Relative);
        addChild(burst);
    }
    scheduleOnce(&PNHeroUpshot::finish, kLifetime);
    return true;
}

void PNHeroUpshot::finish(float) { removeFromParent(true); }
