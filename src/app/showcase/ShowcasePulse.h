#pragma once

#include "platform/object/Color.h"
#include "platform/object/Component.h"

namespace app {

/// Shows animation: its `Glow` is driven by an animator's curve and tints the object's MeshRenderer from
/// `Dim` to `Bright`, and the clip's event calls `OnPulse`.
class ShowcasePulse final : public platform::Component {
public:
    float Glow = 0.0f;
    platform::Color Dim{0.96f, 0.64f, 0.38f, 1.0f};
    platform::Color Bright{1.0f, 0.95f, 0.69f, 1.0f};

    template <class V>
    void Fields(V& v) {
        v("Glow", Glow);
        v("Dim", Dim);
        v("Bright", Bright);
    }

    /// After the animation phase, so the tint shows this frame's glow.
    void LateUpdate() override;
    void OnPulse();
    int pulses() const { return pulses_; }

private:
    int pulses_ = 0;
};

}  // namespace app
