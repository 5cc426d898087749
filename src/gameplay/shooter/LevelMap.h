#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Resources;
}

namespace Ricochet {

/// One level as its designer writes it: a few header lines (name, brief, objectives, time, reward
/// bands, patrol routes, the player's facing) and a grid of cells, the top row to the north (+z).
///
///     name: First shot
///     brief: Raise the gun with AIM, then FIRE while the laser rests on the enemy.
///     objective: Defeat the enemy
///     time: 1:30
///     reward: 0-39 10
///     patrol: a 1 2 3
///     facing: north
///     map:
///     #######
///     #..E..#
///     #.....#
///     #..P..#
///     #######
///
/// Cells: `#` wall, `B` box, `/` and `\` a box panel turned 45° either way (both reflect), `=` a rail
/// too high to walk over and too low to stop the laser, `.` floor,
/// `P` the player's spawn point, `E` an enemy standing guard, `a`–`h` a patrolling enemy whose `patrol`
/// line lists its points, `1`–`9` patrol points.
struct LevelMap {
    struct Band {
        float from = 0.0f;  ///< percent of the level time left, both ends included
        float to = 0.0f;
        std::int32_t amount = 0;
    };
    struct Patrol {
        char enemy = 'a';
        std::vector<char> points;  ///< in walking order
    };
    struct Cell {
        int column = 0;
        int row = 0;
    };

    static constexpr int kMaxSide = 64;

    /// Resource loading: "<assets>/Resources/<path>.txt". None, with the file, line and column of the
    /// problem logged as an error, when the file is missing or malformed.
    static std::shared_ptr<LevelMap> FromResource(platform::Resources& resources, std::string_view path);

    std::string name;
    std::string brief;
    std::vector<std::string> objectives;
    std::optional<std::int32_t> seconds;  ///< the time limit; none runs without a count-down
    std::vector<Band> rewards;
    std::vector<Patrol> patrols;
    float facing = 0.0f;  ///< degrees from north (+z), clockwise seen from above
    /// A safe room: its enemies are targets that never chase or shoot.
    bool safe = false;
    std::vector<std::string> rows;

    int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    char At(Cell cell) const { return rows[cell.row][cell.column]; }
    /// Every cell holding `glyph`, row by row.
    std::vector<Cell> Find(char glyph) const;
    /// Every enemy, standing or patrolling.
    int EnemyCount() const;
    static bool IsPatroller(char glyph) { return glyph >= 'a' && glyph <= 'h'; }
    static bool IsPoint(char glyph) { return glyph >= '1' && glyph <= '9'; }
};

}  // namespace Ricochet
