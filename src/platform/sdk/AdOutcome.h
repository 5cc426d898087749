#pragma once

#include <string>
#include <utility>

namespace platform::sdk {

/// What a scripted load does: fill, or fail with the SDK's error text.
struct AdOutcome {
    bool fill = true;
    std::string error;

    static AdOutcome Fill() { return {}; }
    static AdOutcome Fail(std::string error) { return {false, std::move(error)}; }
};

}  // namespace platform::sdk
