#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/shooter/LevelMap.h"

namespace Ricochet {

/// Reads the text of a level map (see LevelMap). Every problem is reported as
/// "<file>:<line>:<column>: <what>", the first one found, and the map is refused whole: a level missing
/// a wall or a patrol point would play wrong without saying so.
class LevelMapParser {
public:
    struct Result {
        std::optional<LevelMap> map;
        std::string error;  ///< set when map is none
    };

    static Result Parse(std::string_view text, std::string_view file);
};

}  // namespace Ricochet
