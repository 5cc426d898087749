#pragma once

namespace platform::sdk::ironsource {

/// IronSource's banner sizes: the standard 320 × 50 banner, or one as wide as the screen.
enum class IronSourceBannerSize { BANNER, SMART };

}  // namespace platform::sdk::ironsource
