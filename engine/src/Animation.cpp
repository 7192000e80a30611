#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, int loops) {
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    setDelayPerUnit(delayPerUnit);
    setLoops(loops);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) m_frames.emplace_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::get().getSpriteFrame(name);
    if (!frame) {
        logMissing(fmt::format("sprite frame {} for an animation", name));
        return;
    }
    addSpriteFrame(frame);
}

Animation* Animation::clone() const {
    auto* copy = create();
    copy->m_frames = m_frames;
    copy->m_delay = m_delay;
    copy->m_loops = m_loops;
    copy->m_restore = m_restore;
    return copy;
}

AnimationCache& AnimationCache::get() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) m_animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { m_animations.erase(name); }

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        logError("Animate: no animation to play");
        return nullptr;
    }
    return makeWith<Animate>(animation);
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), m_animation(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_shown = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_original = sprite ? sprite->getSpriteFrame() : nullptr;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (sprite && m_animation->getRestoreOriginalFrame() && m_original) sprite->setSpriteFrame(m_original.get());
    m_original.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) return;
    const auto count = static_cast<int>(frames.size());
    const float units = t * static_cast<float>(count * m_animation->getLoops());
    // Frame i shows from i · delay; the last frame stays once the end is reached.
    const int index = t >= 1 ? count - 1 : static_cast<int>(std::floor(units)) % count;
    if (index == m_shown) return;
    m_shown = index;
    sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
}

Animate* Animate::reverse() const {
    const auto& forward = m_animation->getFrames();
    std::vector<SpriteFrame*> frames;
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) frames.push_back(it->get());
    auto* reversed = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
