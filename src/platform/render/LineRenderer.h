#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Color.h"
#include "platform/render/RendererComponent.h"

namespace platform {

/// A band "width" world units wide through its points, turned towards the camera — the laser and the
/// bouncing aim line. With "useWorldSpace" the points are world positions, otherwise positions in the
/// object's own space that move with it. Fewer than two points draw nothing. With "fadeOut" the last that
/// many world units of the last segment fade to nothing, so a line that stops in mid-air reads as a
/// reach, not as a hit on something unseen.
class LineRenderer final : public RendererComponent {
public:
    template <class V>
    void Fields(V& v) {
        v("positions", positions_);
        v("width", width_);
        v("color", color_);
        v("useWorldSpace", useWorldSpace_);
        v("fadeOut", fadeOut_);
    }

    void Draw(RenderSystem& system, Renderer& renderer) override;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin or drops the last ones; a negative count is taken as 0.
    void SetPositionCount(int count);
    /// Replaces every point; the count follows.
    void SetPositions(std::span<const glm::vec3> positions);
    /// An index outside 0…positionCount-1 is refused with an error.
    void SetPosition(int index, glm::vec3 position);
    /// The origin (and an error) for an index outside 0…positionCount-1.
    glm::vec3 GetPosition(int index) const;
    const std::vector<glm::vec3>& positions() const { return positions_; }

    float width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool useWorldSpace) { useWorldSpace_ = useWorldSpace; }
    float fadeOut() const { return fadeOut_; }
    /// Not above 0 draws the line whole.
    void SetFadeOut(float length) { fadeOut_ = length; }

private:
    static constexpr int kFadeSteps = 8;

    bool InRange(int index, const char* operation) const;
    void DrawFading(Renderer& renderer, std::span<const glm::vec3> points) const;

    std::vector<glm::vec3> positions_;
    float width_ = 0.1f;
    Color color_{};
    bool useWorldSpace_ = true;
    float fadeOut_ = 0.0f;
    std::vector<glm::vec3> world_;
};

}  // namespace platform
