#pragma once

namespace platform::sdk::facebook {

/// The Audience Network's banner sizes, by their height in points.
enum class AdSize { BANNER_HEIGHT_50, BANNER_HEIGHT_90, RECTANGLE_HEIGHT_250 };

}  // namespace platform::sdk::facebook
