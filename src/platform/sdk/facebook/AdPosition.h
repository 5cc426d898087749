#pragma once

namespace platform::sdk::facebook {

/// The screen edge an Audience Network banner shows at.
enum class AdPosition { TOP, BOTTOM };

}  // namespace platform::sdk::facebook
