#pragma once

#include "platform/object/Component.h"

namespace app {

/// Shows animation: its `Glow` is driven by an animator's curve, and the clip's event calls `OnPulse`.
class ShowcasePulse final : public platform::Component {
public:
    float Glow = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Glow", Glow);
    }

    void OnPulse();
    int pulses() const { return pulses_; }

private:
    int pulses_ = 0;
};

}  // namespace app
