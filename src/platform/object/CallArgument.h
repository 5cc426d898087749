#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

/// The one value an authored call passes to an operation: none, or a fixed argument from the scene data,
/// or the value a widget reports (a slider's float, a toggle's bool).
using CallArgument = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

}  // namespace platform
