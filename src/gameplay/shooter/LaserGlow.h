#pragma once

#include <string>
#include <vector>
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Ricochet {

/// A soft halo round its object's laser line: a wider, see-through band that follows the line's points,
/// colour and visibility every frame, so the beam glows in whatever look the laser gives it; each bounce
/// of the aim line is marked with a dot.
class LaserGlow final : public platform::Behaviour {
public:
    float width = 0.3f;
    float opacity = 0.3f;
    float dotSize = 0.5f;
    /// Resource path of the dot's picture; none draws a plain square.
    std::string dotTexture;

    template <class V>
    void Fields(V& v) {
        v("width", width);
        v("opacity", opacity);
        v("dotSize", dotSize);
        v("dotTexture", dotTexture);
    }

    void Awake() override;
    void LateUpdate() override;

private:
    void MarkBounces(const platform::Color& colour);

    platform::Ref<platform::LineRenderer> beam_;
    platform::Ref<platform::LineRenderer> halo_;
    /// One per possible bounce: the aim line has at most eight hits, the last of which ends it.
    std::vector<platform::Ref<platform::SpriteRenderer>> dots_;
};

}  // namespace Ricochet
