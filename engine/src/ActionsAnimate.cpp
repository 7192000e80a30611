// The parts of frame animation that touch sprites and the sheet cache.
#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

void Animation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::get().getSpriteFrame(name);
    if (!frame) {
        // A name the cache lacks is logged and skipped, so the animation goes on with the frames
        // it does have.
        logMissing(fmt::format("sprite frame {} for an animation", name));
        return;
    }
    addSpriteFrame(frame);
}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        logError("Animate: no animation to play");
        return nullptr;
    }
    return makeWith<Animate>(animation);
}

// The length covers every loop: a 0.5 second animation with 3 loops lasts 1.5 seconds. The pointer
// is read here unchecked, so create has to turn null away first.
Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), m_animation(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update after a start sets its frame even if that is
    // frame 0.
    m_shown = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_original = sprite ? sprite->getSpriteFrame() : nullptr;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    // This comes before ActionInterval::stop, which clears m_target and with it the way to the
    // sprite.
    if (sprite && m_animation->getRestoreOriginalFrame() && m_original) sprite->setSpriteFrame(m_original.get());
    m_original.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) return;
    const int index = frameIndex(t, static_cast<int>(frames.size()), m_animation->getLoops());
    // Many updates fall within one frame's delay; the sprite is touched just when the index
    // changes.
    if (index == m_shown) return;
    m_shown = index;
    sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
}

Animate* Animate::reverse() const {
    const auto& forward = m_animation->getFrames();
    std::vector<SpriteFrame*> frames;
    // Frames A, B, C become C, B, A, with the delay, loops and restore setting carried over.
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) frames.push_back(it->get());
    auto* reversed = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
