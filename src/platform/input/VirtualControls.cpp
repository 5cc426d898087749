/*
 * Stores on-screen axes and buttons by name, adding an entry on first set and never removing one.
 * Axis values are readable at once, while button changes wait for Advance.
 */
#include "platform/input/VirtualControls.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace platform {

void VirtualControls::SetAxis(std::string_view name, float value) {
    // Clamping would let a NaN through, since its comparisons are all false.
    if (std::isnan(value)) {
        Log::Warning("Virtual axis '" + std::string(name) +
                     "' was set to a value that is not a number; it reads 0");
        value = 0.0f;
    }
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), 0.0f).first;
    it->second = std::clamp(value, -1.0f, 1.0f);
}

void VirtualControls::SetButton(std::string_view name, bool down) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), ButtonState{}).first;
    it->second.Push(down);
}

void VirtualControls::Advance() {
    for (auto& [name, button] : buttons_) button.Advance();
}

std::optional<float> VirtualControls::Axis(std::string_view name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) return std::nullopt;
    return it->second;
}

// Null until the name is first set. The pointer stays valid as other names are added, because map
// entries do not move.
const ButtonState* VirtualControls::Button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

}  // namespace platform
