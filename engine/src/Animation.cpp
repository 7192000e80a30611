/*
 * Holds an ordered list of sprite frames with its delay and loop count, keeps such animations
 * under names in one shared cache, and turns the progress of a run into the index of the frame to
 * show.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, int loops) {
    // Frames are appended and null ones skipped, so the list can end up shorter than the input.
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    setDelayPerUnit(delayPerUnit);
    setLoops(loops);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) m_frames.emplace_back(frame);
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
    // A null animation is ignored; a name already in use gets the new one.
    if (animation) m_animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { m_animations.erase(name); }

int Animate::frameIndex(float t, int count, int loops) {
    if (count <= 0) return -1;
    // Handled apart because the modulo below would wrap the finished run back to frame 0.
    if (t >= 1) return count - 1;
    if (t <= 0) return 0;
    // With 4 frames and 2 loops, t = 0.6 gives 4.8 units, so frame 4 % 4 = 0, early in the second
    // loop.
    const float units = t * static_cast<float>(count * std::max(loops, 1));
    return static_cast<int>(std::floor(units)) % count;
}

}  // namespace engine
