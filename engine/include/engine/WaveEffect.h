#pragma once
/// A wave running through a subtree: the subtree is drawn into a picture that is shown as a
/// grid whose points sway on a sine wave (a fighter under a spell). Set it on a node with
/// Node::setSubtreeEffect; an action moves it on with setProgress.

#include <memory>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

class WaveEffect final : public SubtreeEffect {
public:
    struct Params {
        int columns = 16, rows = 12;
        /// Whole waves over one run from progress 0 to 1.
        float waves = 1;
        /// Largest displacement in design units.
        float amplitude = 10;
        bool horizontal = true, vertical = true;
    };
    static std::shared_ptr<WaveEffect> create(const Params& params);
    explicit WaveEffect(const Params& params);

    /// 0 to 1 along the run; the grid sways with it.
    void setProgress(float t);
    [[nodiscard]] float getProgress() const { return m_progress; }
    /// Scales the amplitude (an action may fade the wave out).
    void setAmplitudeRate(float r);
    [[nodiscard]] const Params& params() const { return m_params; }
    /// Where grid point (i, j) is drawn, in the captured area's own units.
    [[nodiscard]] Vec2 displacedPoint(int i, int j, Size area) const;

    void render(Renderer& r, Node& node, const Affine& parentToWorld) override;

private:
    /// The world rectangle that the subtree is captured from.
    [[nodiscard]] Rect captureArea(const Node& node, const Affine& parentToWorld) const;
    bool prepareTarget(Size area, float scale);

    Params m_params;
    float m_progress = 0;
    float m_amplitudeRate = 1;
    RefPtr<Texture> m_target;
};

}  // namespace engine
