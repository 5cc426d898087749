#pragma once

#include <functional>
#include <string>

namespace platform::sdk {

/// The events of one sandbox ad, as an SDK front end subscribes to them. All are delivered on the main
/// thread in the frame's poll phase, never from inside the call that caused them.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> rewarded;
    std::function<void(const std::string& error)> failedToShow;
    /// A loaded ad has reached its expiry unshown; showing it now would show nothing.
    std::function<void()> expired;
    std::function<void()> clicked;
};

}  // namespace platform::sdk
