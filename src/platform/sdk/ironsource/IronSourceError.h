#pragma once

#include <string>

namespace platform::sdk::ironsource {

/// A failure the SDK reports, with its text.
struct IronSourceError {
    std::string description;

    const std::string& getDescription() const { return description; }
};

}  // namespace platform::sdk::ironsource
