#pragma once

namespace platform::sdk::admob {

/// Banner sizes the SDK offers: its standard 320 × 50 banner, or the full-width smart banner.
enum class AdSize { Banner, SmartBanner };

}  // namespace platform::sdk::admob
