#pragma once

namespace platform {

/// Insets of a rect's four sides, in canvas units: a layout group's padding.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

}  // namespace platform
