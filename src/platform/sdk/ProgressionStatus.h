#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform::sdk {

/// The state of play an analytics progression event reports.
enum class ProgressionStatus { Start, Complete, Fail };

constexpr auto EnumNames(ProgressionStatus) {
    using E = EnumEntry<ProgressionStatus>;
    return std::array{E{ProgressionStatus::Start, "Start"}, E{ProgressionStatus::Complete, "Complete"},
                      E{ProgressionStatus::Fail, "Fail"}};
}

}  // namespace platform::sdk
