#pragma once

namespace platform {

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where the filled part starts: Left/Right for horizontal, Bottom/Top for vertical, any side for radial.
enum class FillOrigin { Left, Right, Bottom, Top };

/// Shows only a part of an image, as a progress bar or a count-down ring does.
struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    /// 0 shows nothing, 1 the whole image; values outside are clamped.
    float amount = 1.0f;
    FillOrigin origin = FillOrigin::Left;
    /// Radial only: the sweep direction from the origin as seen on screen.
    bool clockwise = true;
};

}  // namespace platform
