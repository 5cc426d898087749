// Level maps: read as the level loader reads them, and a map that is taken expanded into its objects.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "Game.h"
#include "gameplay/shooter/LevelBuilder.h"
#include "gameplay/shooter/LevelMapParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    const auto result = Ricochet::LevelMapParser::Parse(fuzzing::AsText(data, size), "Fuzzed.txt");
    if (!result.map) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: a message that mentions the file further on fails it.
        fuzzing::Require(result.error.rfind("Fuzzed.txt:", 0) == 0, "a refused map names its file and line");
        return 0;
    }
    const Ricochet::LevelMap& map = *result.map;
    // Exactly one spawn is required, so a map with two 'P' cells must have been refused by the
    // parser.
    fuzzing::Require(map.Find('P').size() == 1 && map.EnemyCount() > 0,
                     "a taken map has a spawn and an enemy");
    fuzzing::Require(
        map.width() <= Ricochet::LevelMap::kMaxSide && map.height() <= Ricochet::LevelMap::kMaxSide,
        "a taken map keeps within its size limit");
    // Build is handed no engine, so the engine and its services are started first and kept alive
    // until the step has run.
    const auto engine = workspace.MakeEngine();
    app::StartServices(*engine);
    Ricochet::LevelBuilder::Build(map, "Fuzzed", {0.0f, 0.0f, 0.0f}, "Ricochet/Characters/Enemy");
    engine->Step(1.0 / 60.0);
    return 0;
}
