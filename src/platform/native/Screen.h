#pragma once

#include <optional>

#include "platform/native/ScreenOrientation.h"

namespace platform {

/// The screen of the current engine. On desktop the orientation follows the screen's size (taller than
/// wide is portrait, anything else landscape); a phone backend and tests set it outright.
class Screen {
public:
    static ScreenOrientation orientation();
    /// Replaces the size-derived orientation on the current engine; none returns to it.
    static void SetOrientation(std::optional<ScreenOrientation> orientation);

private:
    struct State;
};

}  // namespace platform
