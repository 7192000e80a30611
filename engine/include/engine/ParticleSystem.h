#pragma once
/// Sparks, stars and smoke: particles emitted from the node's position, described by a
/// particle file of the package.
///
/// The file is an XML property list whose root dictionary holds these keys (numbers as
/// <real> or <integer>; angles in degrees, counter-clockwise from the x axis; times in
/// seconds; sizes and distances in design units; colours 0..1):
///   textureFileName            picture of one particle, beside the file (or a package name)
///   maxParticles               particles alive at most; they are emitted at
///                              maxParticles / particleLifespan per second
///   duration                   seconds of emission, −1 for ever
///   emitterType                0 gravity, 1 radius
///   particleLifespan(Variance)
///   angle, angleVariance       direction of emission
///   sourcePositionVariancex/y  spread of the emission point
///   startParticleSize(Variance), finishParticleSize(Variance)   finish −1: keeps its size
///   startColorRed/Green/Blue/Alpha, startColorVarianceRed/Green/Blue/Alpha,
///   finishColorRed/Green/Blue/Alpha, finishColorVarianceRed/Green/Blue/Alpha
///   rotationStart(Variance), rotationEnd(Variance)   spin of each particle
///   blendFuncSource, blendFuncDestination   GL factors; destination 1 (one) is additive
///   gravity emitter: speed(Variance), gravityx, gravityy, radialAcceleration,
///     radialAccelVariance, tangentialAcceleration, tangentialAccelVariance
///   radius emitter: maxRadius(Variance) (start), minRadius(Variance) (end),
///     rotatePerSecond(Variance)
/// Absent keys read as 0 (duration −1, finish size −1).

#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

/// A colour with components 0..1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

class ParticleSystem : public Node {
public:
    /// Where particles live once emitted. Free: they stay where they were born when the
    /// emitter moves; Relative and Grouped: they move with it.
    enum class PositionType { Free, Relative, Grouped };

    /// Never null: a missing or broken file logs once and gives a system that emits nothing.
    static ParticleSystem* create(const std::string& plist);

    using Node::init;
    bool init(const std::string& plist);
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

    void setDuration(float seconds);
    [[nodiscard]] float getDuration() const { return m_cfg.duration; }
    void setStartColor(Color4F c) { m_cfg.startColor = c; }
    void setEndColor(Color4F c) { m_cfg.endColor = c; }
    [[nodiscard]] Color4F getStartColor() const { return m_cfg.startColor; }
    void setPositionType(PositionType t) { m_positionType = t; }
    /// Removes itself from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    void setTexture(Texture* tex);
    void setBlendMode(BlendMode b) { m_blend = b; }
    [[nodiscard]] BlendMode getBlendMode() const { return m_blend; }
    void setTotalParticles(int n);
    [[nodiscard]] int getTotalParticles() const { return m_cfg.maxParticles; }

    /// Stops emitting; living particles run out.
    void stopSystem();
    /// Starts again from nothing.
    void resetSystem();
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] std::size_t particleCount() const { return m_particles.size(); }

    void update(float dt) override;
    void draw(Renderer& r, const Affine& toWorld) override;

private:
    struct Config {
        int maxParticles = 0;
        float duration = -1;
        int emitterType = 0;
        float life = 0, lifeVar = 0, angle = 0, angleVar = 0;
        Vec2 posVar;
        float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0;
        Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
        float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
        float speed = 0, speedVar = 0;
        Vec2 gravity;
        float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
        float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
        float rotatePerSecond = 0, rotatePerSecondVar = 0;
    };
    struct Particle {
        Vec2 pos, birthWorld, dir;
        Color4F color, colorStep;
        float size = 0, sizeStep = 0, spin = 0, spinStep = 0, life = 0;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, anglePerSecond = 0, radius = 0, radiusStep = 0;
    };

    bool load(const std::string& plist);
    void emit();
    void advance(Particle& p, float dt) const;
    float spread(float base, float variance);

    Config m_cfg;
    RefPtr<Texture> m_texture;
    BlendMode m_blend = BlendMode::Normal;
    PositionType m_positionType = PositionType::Free;
    std::vector<Particle> m_particles;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    bool m_loaded = false, m_active = false, m_autoRemove = false;
    float m_elapsed = 0, m_emitCounter = 0;
    std::minstd_rand m_random{0x5eed};
};

}  // namespace engine
