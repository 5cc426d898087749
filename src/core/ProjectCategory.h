/*
 * An enum of seventeen categories, numbered 0 to 16 without gaps, and a compile-time table that
 * gives each its text.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Shared {

/// The game's store category.
enum class ProjectCategory : std::int32_t {
    // The numbers are written out, so reordering the lines changes no value; a category inserted
    // in the middle must take a new number, such as 17, to leave the others as they are.
    Action = 0,
    Adventure = 1,
    Arcade = 2,
    Board = 3,
    Card = 4,
    Casino = 5,
    Casual = 6,
    Education = 7,
    Music = 8,
    Puzzle = 9,
    Racing = 10,
    RolePlaying = 11,
    Simulation = 12,
    Sports = 13,
    Strategy = 14,
    Trivia = 15,
    Word = 16,
};

// Text and enumerator are tied only by the entry, so renaming an enumerator does not change its
// string. The deduced array length means a missing entry goes unreported by the compiler.
constexpr auto EnumNames(ProjectCategory) {
    using E = platform::EnumEntry<ProjectCategory>;
    return std::array{E{ProjectCategory::Action, "Action"},
                      E{ProjectCategory::Adventure, "Adventure"},
                      E{ProjectCategory::Arcade, "Arcade"},
                      E{ProjectCategory::Board, "Board"},
                      E{ProjectCategory::Card, "Card"},
                      E{ProjectCategory::Casino, "Casino"},
                      E{ProjectCategory::Casual, "Casual"},
                      E{ProjectCategory::Education, "Education"},
                      E{ProjectCategory::Music, "Music"},
                      E{ProjectCategory::Puzzle, "Puzzle"},
                      E{ProjectCategory::Racing, "Racing"},
                      E{ProjectCategory::RolePlaying, "RolePlaying"},
                      E{ProjectCategory::Simulation, "Simulation"},
                      E{ProjectCategory::Sports, "Sports"},
                      E{ProjectCategory::Strategy, "Strategy"},
                      E{ProjectCategory::Trivia, "Trivia"},
                      E{ProjectCategory::Word, "Word"}};
}

}  // namespace VantrelInteractive::Shared
