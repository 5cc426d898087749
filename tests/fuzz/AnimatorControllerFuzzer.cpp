// Animator controller files: read, then driven by an animator on a small scene for a few frames, so
// transitions, clip events and curves run on whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzWorkspace.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/object/Template.h"
#include "platform/ui/UiSystem.h"

namespace {

constexpr const char* kScene = R"({"objects": [
  {"id": "Actor", "components": [
    {"type": "Animator", "fields": {"Controller": "Fuzz/Controller"}},
    {"type": "RectTransform"}, {"type": "CanvasGroup"}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    workspace.Write("assets/Resources/Fuzz/Controller.json", std::span(data, size));
    static const auto scene = platform::Template::Parse(kScene, "Scenes/Fuzz.json");
    const auto engine = workspace.MakeEngine();
    engine->Start<platform::UiSystem>();
    engine->Start<platform::AnimatorSystem>();
    engine->LoadSceneNow(*scene, "Fuzz");
    for (int frame = 0; frame < 4; ++frame) engine->Step(1.0 / 60.0);
    return 0;
}
