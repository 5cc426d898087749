#pragma once

#include "platform/object/Component.h"

namespace app {

/// Shows the publisher's house ads in the sample scene once they are fetched: an icon ad through the
/// ads facade, replaced by the next promoted game's every `Interval` seconds.
class ShowcaseHouseAd final : public platform::Component {
public:
    float Interval = 4.0f;

    template <class V>
    void Fields(V& v) {
        v("Interval", Interval);
    }

    void Start() override;

private:
    void Rotate();
};

}  // namespace app
