#pragma once

#include <cstdint>

#include "platform/object/AuthoredEvent.h"
#include "platform/object/Component.h"

namespace platform {

/// What a phone's back key (Escape on a keyboard) does, "BackKey" in scene files: fires `onBack`. Of the
/// back keys enabled at a press, the one drawn on top answers, alone: first by the sorting order of its
/// outermost canvas (a key outside any canvas under all of them), then the one enabled last. So a screen's
/// own back key sits under the back key of a panel or dialog opened over it, and under a full-screen ad
/// or alert drawn over the screen even when the screen came up after it. One press is answered once, even
/// when the answer opens a panel with a back key of its own.
class BackKey final : public Component {
public:
    AuthoredEvent onBack;

    template <class V>
    void Fields(V& v) {
        v("onBack", onBack);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace platform
