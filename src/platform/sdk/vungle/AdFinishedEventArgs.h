#pragma once

namespace platform::sdk::vungle {

/// How a played ad ended.
struct AdFinishedEventArgs {
    bool IsCompletedView = false;
};

}  // namespace platform::sdk::vungle
