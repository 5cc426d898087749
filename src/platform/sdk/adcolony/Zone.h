#pragma once

#include <string>

namespace platform::sdk::adcolony {

/// One ad zone AdColony configured for the app.
struct Zone {
    std::string Identifier;
};

}  // namespace platform::sdk::adcolony
