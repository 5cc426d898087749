// The save file: read over fresh progress (digest check, reset of a tampered file), then saved again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzWorkspace.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"

using VantrelInteractive::Tavrik::SaveData;
using VantrelInteractive::Tavrik::TVK_SaveSystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    workspace.Write("data/SavedGame.json", std::span(data, size));
    const auto engine = workspace.MakeEngine();
    SaveData::SetInstance(SaveData{});
    TVK_SaveSystem::LoadProgress();
    fuzzing::Require(SaveData::Instance() != nullptr, "progress survives any save file");
    TVK_SaveSystem::SaveProgress();
    return 0;
}
