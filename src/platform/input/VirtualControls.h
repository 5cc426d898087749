#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/ButtonState.h"

namespace platform {

/// Named axes and buttons set by on-screen controls (a drag pad, fire and aim buttons). A name exists
/// from the first time a control sets it.
class VirtualControls {
public:
    /// Takes effect at once, clamped to -1…1; a value that is not a number reads 0 (with a warning).
    void SetAxis(std::string_view name, float value);
    /// The change shows from the next input phase, as a key's would.
    void SetButton(std::string_view name, bool down);
    /// Called once per frame in the input phase.
    void Advance();

    std::optional<float> Axis(std::string_view name) const;
    const ButtonState* Button(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, ButtonState, std::less<>> buttons_;
};

}  // namespace platform
