#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// How often a local notification comes again, with the values of the phones' calendar units.
enum class RepeatInterval { None = 0, Minute = 1, Hour = 2, Day = 3, Week = 4, Month = 5, Year = 6 };

constexpr auto EnumNames(RepeatInterval) {
    return std::array{EnumEntry{RepeatInterval::None, "None"}, EnumEntry{RepeatInterval::Minute, "Minute"},
                      EnumEntry{RepeatInterval::Hour, "Hour"}, EnumEntry{RepeatInterval::Day, "Day"},
                      EnumEntry{RepeatInterval::Week, "Week"}, EnumEntry{RepeatInterval::Month, "Month"},
                      EnumEntry{RepeatInterval::Year, "Year"}};
}

}  // namespace platform
