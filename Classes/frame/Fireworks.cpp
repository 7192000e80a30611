#include "frame/Fireworks.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

namespace {

constexpr const char* kSparkFile = "particle/fire_works.plist";
constexpr const char* kSound = "sound/fireworks.mp3";
constexpr float kSparkDuration = 0.5f;
constexpr float kSparkScale = 0.4f;
constexpr engine::Color4F kColours[] = {{0, 1, 1, 1}, {1, 246 / 255.f, 0, 1}, {1, 0, 1, 1}};
constexpr int kLastColour = int(std::size(kColours)) - 1;

/// A place from the margin to the far edge of a screen side `length` long.
float placeAlong(int length) {
    return float(Fireworks::kMargin + engine::Random::between(0, std::max(0, length - Fireworks::kMargin - 1)));
}

}  // namespace

bool Fireworks::init(Rhythm rhythm) {
    if (!Node::init()) return false;
    m_rhythm = rhythm;
    return true;
}

void Fireworks::start() {
    schedule(&Fireworks::createStar, m_rhythm.burstEvery);
    schedule(&Fireworks::playFireWorksSound, m_rhythm.soundEvery);
}

void Fireworks::createStar(float) {
    const int width = static_cast<int>(View::designWidth());
    const int height = static_cast<int>(View::designHeight());
    for (int k = 0; k < m_rhythm.sparksPerBurst; ++k) {
        const float x = placeAlong(width);
        const float y = placeAlong(height);
        const int colour = engine::Random::between(0, kLastColour);
        engine::ParticleSystem* spark = engine::ParticleSystem::create(kSparkFile);
        spark->setDuration(kSparkDuration);
        spark->setScale(kSparkScale);
        spark->setVisible(false);
        spark->setPosition(x, y);
        spark->setStartColor(kColours[colour]);
        spark->runAction(engine::Sequence::create(engine::DelayTime::create(kStagger * float(k)),
                                                  engine::Show::create(), engine::DelayTime::create(kShown),
                                                  engine::RemoveSelf::create()));
        addChild(spark);
    }
}

void Fireworks::playFireWorksSound(float) { QxAudioManager::playEffect(kSound); }
