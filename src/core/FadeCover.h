#pragma once

#include "platform/object/Color.h"
#include "platform/object/Component.h"

namespace VantrelInteractive::Tavrik {

/// The fader's full-screen cover until the UI's `Image` exists: the colour whose opacity the fade
/// animation drives ("color.a"). It is drawn once the rendering work draws UI images.
class FadeCover final : public platform::Component {
public:
    platform::Color color{0.0f, 0.0f, 0.0f, 0.0f};

    template <class V>
    void Fields(V& v) {
        v("color", color);
    }
};

}  // namespace VantrelInteractive::Tavrik
