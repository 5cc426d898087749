#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// How a share sheet ended, with the values the system reports.
enum class ShareResult { Closed = 0, Shared = 1 };

constexpr auto EnumNames(ShareResult) {
    return std::array{EnumEntry{ShareResult::Closed, "Closed"}, EnumEntry{ShareResult::Shared, "Shared"}};
}

}  // namespace platform
