#pragma once

namespace platform {

enum class FontStyle { Regular, Bold };
enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    /// Pixels per em; rounded to a whole pixel, each size is baked once on first use.
    float fontSize = 24.0f;
    FontStyle fontStyle = FontStyle::Regular;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Break lines at spaces (or inside a word longer than the rect) to stay within the rect's width.
    bool wrap = true;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
};

}  // namespace platform
