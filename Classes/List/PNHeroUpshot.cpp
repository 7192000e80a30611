#include "List/PNHeroUpshot.h"

#include "engine/ParticleSystem.h"

bool PNHeroUpshot::init() {
    initWithFile(kPicture);  // a missing picture logs and the burst still plays
    if (auto* burst = engine::ParticleSystem::create(kParticle)) {
        burst->setPositionType(engine::ParticleSystem::PositionType::Relative);
        addChild(burst);
    }
    scheduleOnce(&PNHeroUpshot::finish, kLifetime);
    return true;
}

void PNHeroUpshot::finish(float) { removeFromParent(true); }
