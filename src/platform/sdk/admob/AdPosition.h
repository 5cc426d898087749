#pragma once

namespace platform::sdk::admob {

/// Where a banner view sits on the screen.
enum class AdPosition { Top, Bottom };

}  // namespace platform::sdk::admob
