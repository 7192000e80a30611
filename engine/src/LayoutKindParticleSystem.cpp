#include "LayoutKinds.h"
#include "engine/ParticleSystem.h"

namespace engine {

/// ParticleSystem: the particle file it emits from. Without one it emits nothing.
void addParticleSystemKinds(LayoutKinds& k) {
    k.kind("ParticleSystem", [] { return static_cast<Node*>(make<ParticleSystem>()); });
    k.property<ParticleSystem>("file", "a particle file name", [](ParticleSystem& p, const LayoutValue& v) {
        if (!v.isString()) return false;
        // A missing or broken file logs its own line; the system then emits nothing.
        p.init(v.asString());
        return true;
    });
}

}  // namespace engine
