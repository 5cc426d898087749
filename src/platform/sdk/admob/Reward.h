#pragma once

#include <string>

namespace platform::sdk::admob {

/// What the network says the user earned.
struct Reward {
    std::string Type = "coins";
    double Amount = 1.0;
};

}  // namespace platform::sdk::admob
