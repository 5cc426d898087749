#pragma once

namespace platform::sdk::leadbolt {

/// How Leadbolt's ads follow the screen.
enum class AppTrackerOrientation { Portrait, Landscape, AutoRotate };

}  // namespace platform::sdk::leadbolt
