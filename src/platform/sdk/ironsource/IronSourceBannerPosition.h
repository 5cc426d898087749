#pragma once

namespace platform::sdk::ironsource {

/// The screen edge of IronSource's banner.
enum class IronSourceBannerPosition { TOP, BOTTOM };

}  // namespace platform::sdk::ironsource
