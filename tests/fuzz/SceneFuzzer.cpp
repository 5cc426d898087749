// Scene and template files: the input is read as a scene and also saved as the template "Fuzz", so an
// entry naming that template nests the input in itself; the scene is then loaded and run for a frame.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzWorkspace.h"
#include "platform/object/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    workspace.Write("assets/Resources/Fuzz.json", std::span(data, size));
    const auto scene = platform::Template::Parse(fuzzing::AsText(data, size), "Scenes/Fuzz.json");
    if (!scene) return 0;
    const auto engine = workspace.MakeGameEngine();
    engine->LoadSceneNow(*scene, "Fuzz");
    engine->Step(1.0 / 60.0);
    return 0;
}
