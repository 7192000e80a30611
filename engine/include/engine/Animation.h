#pragma once
/// Frame animation: a list of sprite frames shown one after another on a sprite, the cache
/// that keeps animations by name, and the action that plays one.

#include <map>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Texture.h"

namespace engine {

/// Sprite frames with a delay per frame, played `loops` times.
class Animation : public Ref {
public:
    static Animation* create() { return make<Animation>(); }
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, int loops = 1) {
        return make<Animation>(frames, delayPerUnit, loops);
    }
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, int loops);

    /// Null frames are left out.
    void addSpriteFrame(SpriteFrame* frame);
    /// A frame of a loaded sheet; a missing one logs and is left out.
    void addSpriteFrameWithName(const std::string& name);
    [[nodiscard]] const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }
    [[nodiscard]] std::size_t frameCount() const { return m_frames.size(); }

    [[nodiscard]] float getDelayPerUnit() const { return m_delay; }
    void setDelayPerUnit(float seconds) { m_delay = seconds < 0 ? 0 : seconds; }
    [[nodiscard]] int getLoops() const { return m_loops; }
    void setLoops(int loops) { m_loops = loops < 1 ? 1 : loops; }
    /// When set, the sprite shows its earlier frame again once the animation ends or stops.
    [[nodiscard]] bool getRestoreOriginalFrame() const { return m_restore; }
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    /// One round's length: frames × delay.
    [[nodiscard]] float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

    /// A copy with the same frames (which are shared, being read-only).
    [[nodiscard]] Animation* clone() const;

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delay = 0;
    int m_loops = 1;
    bool m_restore = false;
};

/// Animations by name, so that one built once serves every sprite that plays it.
class AnimationCache {
public:
    static AnimationCache& get();
    void addAnimation(Animation* animation, const std::string& name);
    /// Null when no animation has that name (no log: callers may build it then).
    [[nodiscard]] Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void clear() { m_animations.clear(); }
    [[nodiscard]] std::size_t size() const { return m_animations.size(); }

private:
    std::map<std::string, RefPtr<Animation>> m_animations;
};

/// Plays an animation on the sprite that runs it (another kind of node is left alone).
class Animate : public ActionInterval {
public:
    /// Null when the animation is null.
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Animate* clone() const override { return create(m_animation.get()); }
    /// The frames in the opposite order.
    [[nodiscard]] Animate* reverse() const override;
    [[nodiscard]] Animation* getAnimation() const { return m_animation.get(); }
    /// The frame shown at progress t of `loops` rounds over `count` frames: frame i from
    /// i · delay on, the last one once the end is reached; −1 when there are none.
    [[nodiscard]] static int frameIndex(float t, int count, int loops);

private:
    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_original;
    int m_shown = -1;  // index of the frame now shown
};

}  // namespace engine
