#pragma once

namespace platform::sdk::inmobi {

/// Where an InMobi banner sits.
enum class InMobiAdPosition { TopCenter, BottomCenter };

}  // namespace platform::sdk::inmobi
