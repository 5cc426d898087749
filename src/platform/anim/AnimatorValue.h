#pragma once

#include <cstdint>
#include <variant>

namespace platform {

/// The value of one animator parameter: bool for Bool and Trigger, int32 for Int, float for Float.
using AnimatorValue = std::variant<bool, std::int32_t, float>;

}  // namespace platform
