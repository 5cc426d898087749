/*
 * Loads a level map from a text resource and answers the grid searches shared by the parser's
 * checks and the builder. A null result means the problem has been logged and the caller should go
 * on without that level.
 */
#include "gameplay/shooter/LevelMap.h"

#include "gameplay/shooter/LevelMapParser.h"
#include "platform/log/Log.h"
#include "platform/object/Resources.h"
#include "platform/storage/FileSystem.h"

namespace Ricochet {

std::shared_ptr<LevelMap> LevelMap::FromResource(platform::Resources& resources, std::string_view path) {
    const std::string file = "Resources/" + std::string(path) + ".txt";
    const auto located = resources.Locate(path, {".txt"});
    // A file that cannot be located and one that cannot be read both end as an empty text, so they
    // share the error below.
    const auto text = located ? platform::FileSystem::ReadText(*located) : std::nullopt;
    if (!text) {
        platform::Log::Error(file + ": level map not found; the level is skipped");
        return nullptr;
    }
    auto parsed = LevelMapParser::Parse(*text, file);
    if (!parsed.map) {
        platform::Log::Error(parsed.error + "; the level is skipped");
        return nullptr;
    }
    return std::make_shared<LevelMap>(std::move(*parsed.map));
}

// The width is taken from the first row, so the other rows must be as long.
std::vector<LevelMap::Cell> LevelMap::Find(char glyph) const {
    std::vector<Cell> found;
    for (int row = 0; row < height(); ++row) {
        for (int column = 0; column < width(); ++column) {
            if (rows[row][column] == glyph) found.push_back({column, row});
        }
    }
    return found;
}

int LevelMap::EnemyCount() const {
    int count = 0;
    for (const std::string& row : rows) {
        for (const char glyph : row) count += glyph == 'E' || IsPatroller(glyph) ? 1 : 0;
    }
    return count;
}

}  // namespace Ricochet
