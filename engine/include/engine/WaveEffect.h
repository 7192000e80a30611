#pragma once
/// A wave running through a subtree: the subtree is drawn into a picture that is shown as a
/// grid whose points sway on a sine wave (a fighter under a spell). The Wave action sets it
/// on a node and moves its phase; it can also be set by hand with Node::setSubtreeEffect.

#include <memory>

#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/WaveAction.h"

namespace engine {

class WaveEffect final : public WaveDistortion {
public:
    struct Params {
        int columns = 16, rows = 12;
        /// Largest displacement in design units.
        float amplitude = 10;
        bool horizontal = true, vertical = true;
    };
    static std::shared_ptr<WaveEffect> create(const Params& params);
    explicit WaveEffect(const Params& params);

    /// The wave's phase; a whole turn (2π) brings the grid back to where it was.
    void setPhase(float radians) override;
    void setAmplitude(float designUnits) override;
    [[nodiscard]] const Params& params() const { return m_params; }
    /// Where grid point (i, j) is drawn, in the captured area's own units.
    [[nodiscard]] Vec2 displacedPoint(int i, int j, Size area) const;

    void render(Renderer& r, Node& node, const Affine& parentToWorld) override;

private:
    /// The world rectangle that the subtree is captured from.
    [[nodiscard]] Rect captureArea(const Node& node, const Affine& parentToWorld) const;
    bool prepareTarget(Size area, float scale);

    Params m_params;
    float m_phase = 0;
    RefPtr<Texture> m_target;
};

}  // namespace engine
