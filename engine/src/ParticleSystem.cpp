/*
 * Reads a particle effect from a plist and simulates and draws it as one batch of textured quads.
 * update() emits new particles at a steady rate, ages and moves the live ones, and removes the
 * dead; emit() fixes each particle's rates of change at birth, and advance() applies them. draw()
 * builds the vertices in world space from the current list. Stopping ends emission but lets live
 * particles finish.
 */
#include "engine/ParticleSystem.h"

#include <cmath>
#include <numbers>
#include <set>

#include "Plist.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
/// More than any effect needs; bounds what a particle file may ask for.
constexpr int kMostParticles = 10000;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr int kGlOne = 1;
constexpr int kRadiusEmitter = 1;
// Marks a plist without an end size: the particle keeps its start size.
constexpr float kKeepSize = -1;

Color4F colorOf(const PlistValue& d, const std::string& prefix) {
    return {d[prefix + "Red"].number(), d[prefix + "Green"].number(), d[prefix + "Blue"].number(),
            d[prefix + "Alpha"].number()};
}

std::uint8_t byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Repeated creation of a broken effect logs its message once.
void reportOnce(const std::string& what) {
    static std::set<std::string> reported;
    if (reported.insert(what).second) logMissing(what);
}
}  // namespace

// Returns a node even when loading failed; it stays inactive and emits nothing.
ParticleSystem* ParticleSystem::create(const std::string& plist) {
    auto* p = new ParticleSystem();
    p->init(plist);
    p->autorelease();
    return p;
}

bool ParticleSystem::init(const std::string& plist) {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdate();
    m_loaded = load(plist);
    m_active = m_loaded;
    return m_loaded;
}

bool ParticleSystem::load(const std::string& plist) {
    std::string error;
    const PlistValue d = readPlistFile(FileUtils::get().resolvePath(plist), error);
    if (!d.isDict()) {
        reportOnce(fmt::format("particle file {} ({})", plist, error));
        return false;
    }
    Config& c = m_cfg;
    // Clamped as a double first, since casting a huge value straight to int is undefined.
    c.maxParticles = int(std::clamp(double(d["maxParticles"].number()), 0.0, double(kMostParticles)));
    // Without the key the duration is negative, and update() then never stops emission by time.
    c.duration = d["duration"].number(-1);
    c.emitterType = int(d["emitterType"].number());
    c.life = d["particleLifespan"].number();
    c.lifeVar = d["particleLifespanVariance"].number();
    c.angle = d["angle"].number();
    c.angleVar = d["angleVariance"].number();
    c.posVar = {d["sourcePositionVariancex"].number(), d["sourcePositionVariancey"].number()};
    c.startSize = d["startParticleSize"].number();
    c.startSizeVar = d["startParticleSizeVariance"].number();
    c.endSize = d["finishParticleSize"].number(kKeepSize);
    c.endSizeVar = d["finishParticleSizeVariance"].number();
    c.startColor = colorOf(d, "startColor");
    c.startColorVar = colorOf(d, "startColorVariance");
    c.endColor = colorOf(d, "finishColor");
    c.endColorVar = colorOf(d, "finishColorVariance");
    c.startSpin = d["rotationStart"].number();
    c.startSpinVar = d["rotationStartVariance"].number();
    c.endSpin = d["rotationEnd"].number();
    c.endSpinVar = d["rotationEndVariance"].number();
    c.speed = d["speed"].number();
    c.speedVar = d["speedVariance"].number();
    c.gravity = {d["gravityx"].number(), d["gravityy"].number()};
    c.radialAccel = d["radialAcceleration"].number();
    c.radialAccelVar = d["radialAccelVariance"].number();
    c.tangentialAccel = d["tangentialAcceleration"].number();
    c.tangentialAccelVar = d["tangentialAccelVariance"].number();
    // Particles start at maxRadius and move to minRadius over their life.
    c.startRadius = d["maxRadius"].number();
    c.startRadiusVar = d["maxRadiusVariance"].number();
    c.endRadius = d["minRadius"].number();
    c.endRadiusVar = d["minRadiusVariance"].number();
    c.rotatePerSecond = d["rotatePerSecond"].number();
    c.rotatePerSecondVar = d["rotatePerSecondVariance"].number();
    // Only the destination factor decides: 1 is GL_ONE, which adds light; any other value blends
    // normally.
    m_blend = int(d["blendFuncDestination"].number()) == kGlOne ? BlendMode::Additive : BlendMode::Normal;
    const std::string tex = d["textureFileName"].text();
    if (!tex.empty()) {
        const std::string beside = FileUtils::folderOf(plist) + tex;
        Texture* t = TextureCache::get().exists(beside) ? TextureCache::get().addImage(beside)
                                                        : TextureCache::get().addImage(tex);
        // A texture that cannot be loaded fails the effect, though the settings above stay filled
        // in.
        if (!t) return false;
        m_texture = t;
    }
    return true;
}

void ParticleSystem::setDuration(float seconds) { m_cfg.duration = seconds; }

void ParticleSystem::setTexture(Texture* tex) { m_texture = tex; }

// Particles beyond a lowered limit are not cut off; emission waits until the count falls below it.
void ParticleSystem::setTotalParticles(int n) { m_cfg.maxParticles = std::max(0, n); }

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_cfg.duration;
}

void ParticleSystem::resetSystem() {
    // An effect whose load failed stays off after a reset.
    m_active = m_loaded;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
    markDirty();
}

float ParticleSystem::spread(float base, float variance) {
    std::uniform_real_distribution<float> d(-1.f, 1.f);
    // Uniform on both sides: base 10 with variance 2 gives 8 to 12.
    return base + variance * d(m_random);
}

void ParticleSystem::emit() {
    const Config& c = m_cfg;
    Particle p;
    p.life = std::max(0.f, spread(c.life, c.lifeVar));
    // Also guards the divisions by p.life below.
    if (p.life <= 0) return;
    p.pos = {spread(0, c.posVar.x), spread(0, c.posVar.y)};
    p.birthWorld = nodeToWorldTransform().apply({0, 0});
    const Color4F s{spread(c.startColor.r, c.startColorVar.r), spread(c.startColor.g, c.startColorVar.g),
                    spread(c.startColor.b, c.startColorVar.b), spread(c.startColor.a, c.startColorVar.a)};
    const Color4F e{spread(c.endColor.r, c.endColorVar.r), spread(c.endColor.g, c.endColorVar.g),
                    spread(c.endColor.b, c.endColorVar.b), spread(c.endColor.a, c.endColorVar.a)};
    p.color = s;
    // Change per second: red from 1 to 0 over a life of 2 gives -0.5.
    p.colorStep = {(e.r - s.r) / p.life, (e.g - s.g) / p.life, (e.b - s.b) / p.life, (e.a - s.a) / p.life};
    p.size = std::max(0.f, spread(c.startSize, c.startSizeVar));
    if (c.endSize != kKeepSize) p.sizeStep = (std::max(0.f, spread(c.endSize, c.endSizeVar)) - p.size) / p.life;
    p.spin = spread(c.startSpin, c.startSpinVar);
    p.spinStep = (spread(c.endSpin, c.endSpinVar) - p.spin) / p.life;
    const float a = spread(c.angle, c.angleVar) * kDegToRad;
    if (c.emitterType == kRadiusEmitter) {
        p.radius = spread(c.startRadius, c.startRadiusVar);
        p.radiusStep = (spread(c.endRadius, c.endRadiusVar) - p.radius) / p.life;
        p.angle = a;
        p.anglePerSecond = spread(c.rotatePerSecond, c.rotatePerSecondVar) * kDegToRad;
    } else {
        p.dir = Vec2(std::cos(a), std::sin(a)) * spread(c.speed, c.speedVar);
        p.radialAccel = spread(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = spread(c.tangentialAccel, c.tangentialAccelVar);
    }
    m_particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (m_cfg.emitterType == kRadiusEmitter) {
        p.angle += p.anglePerSecond * dt;
        p.radius += p.radiusStep * dt;
        // Position comes wholly from angle and radius here, replacing the spread set at birth:
        // angle 0 and radius 10 give (-10, 0).
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    } else {
        const float len = p.pos.length();
        // A particle exactly at the origin has no outward direction, so it gets none instead of a
        // division by zero.
        const Vec2 radial = len > 0 ? p.pos / len : Vec2();
        // A quarter turn anticlockwise from radial: (1, 0) becomes (0, 1).
        const Vec2 tangential{-radial.y, radial.x};
        p.dir += (radial * p.radialAccel + tangential * p.tangentialAccel + m_cfg.gravity) * dt;
        p.pos += p.dir * dt;
    }
    p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt, p.color.b + p.colorStep.b * dt,
               p.color.a + p.colorStep.a * dt};
    p.size = std::max(0.f, p.size + p.sizeStep * dt);
    p.spin += p.spinStep * dt;
}

void ParticleSystem::update(float dt) {
    if (m_active && m_cfg.life > 0 && m_cfg.maxParticles > 0) {
        // A life of 2 and 100 particles give one every 0.02 s. A 0.05 s frame from an empty
        // counter emits two and carries over 0.01.
        const float interval = m_cfg.life / float(m_cfg.maxParticles);
        m_emitCounter += dt;
        while (int(m_particles.size()) < m_cfg.maxParticles && m_emitCounter > interval) {
            emit();
            // Subtracted even when emit() made nothing, so the loop ends.
            m_emitCounter -= interval;
        }
        if (m_emitCounter > interval) m_emitCounter = interval;  // a full system does not save up
        m_elapsed += dt;
        if (m_cfg.duration >= 0 && m_elapsed >= m_cfg.duration) stopSystem();
    }
    const bool hadParticles = !m_particles.empty();
    for (Particle& p : m_particles) {
        p.life -= dt;
        if (p.life > 0) advance(p, dt);
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.life <= 0; });
    // hadParticles forces one last redraw that clears the final particle from the screen.
    if (hadParticles || !m_particles.empty()) markDirty();
    // Kept last, since the node is detached here.
    if (!m_active && m_particles.empty() && m_autoRemove && getParent()) removeFromParent(true);
}

void ParticleSystem::draw(Renderer& r, const Affine& toWorld) {
    if (m_particles.empty()) return;
    const Affine toNode = toWorld.inverse();
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.f;
    m_vertices.clear();
    m_indices.clear();
    for (const Particle& p : m_particles) {
        // Free particles stay where they were born: the birth point in world space is mapped back
        // through the node's present transform, so moving the node leaves them behind.
        const Vec2 at = m_positionType == PositionType::Free ? p.pos + toNode.apply(p.birthWorld) : p.pos;
        const float h = p.size * 0.5f, rad = -p.spin * kDegToRad;
        // Both already include the half size: size 10 and spin 0 give c = 5 and s = 0, so the
        // corners lie at plus and minus 5.
        const float c = std::cos(rad) * h, s = std::sin(rad) * h;
        const Color4B col{byte(p.color.r * tint.r / 255.f), byte(p.color.g * tint.g / 255.f),
                          byte(p.color.b * tint.b / 255.f), byte(p.color.a * opacity)};
        const auto base = int(m_vertices.size());
        const Vec2 corners[4] = {{-c + s, -s - c}, {c + s, s - c}, {-c - s, -s + c}, {c - s, s + c}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) m_vertices.push_back({toWorld.apply(at + corners[i]), col, uvs[i]});
        // Two triangles over four shared corners; the second particle has base 4 and uses 4, 5, 6,
        // 6, 5, 7.
        for (int k : {0, 1, 2, 2, 1, 3}) m_indices.push_back(base + k);
    }
    r.drawTriangles(m_texture.get(), m_vertices.data(), int(m_vertices.size()), m_indices.data(), int(m_indices.size()),
                    m_blend);
}

}  // namespace engine
