#pragma once

namespace platform {

/// How the device screen is held, as a phone reports it.
enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
    Unknown
};

}  // namespace platform
