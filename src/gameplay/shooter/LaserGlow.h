#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/LineRenderer.h"

namespace Ricochet {

/// A soft halo round its object's laser line: a wider, see-through band that follows the line's points,
/// colour and visibility every frame, so the beam glows in whatever look the laser gives it.
class LaserGlow final : public platform::Behaviour {
public:
    float width = 0.3f;
    float opacity = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("width", width);
        v("opacity", opacity);
    }

    void Awake() override;
    void LateUpdate() override;

private:
    platform::Ref<platform::LineRenderer> beam_;
    platform::Ref<platform::LineRenderer> halo_;
};

}  // namespace Ricochet
