// `--input` scripts of touches and key presses: read, then replayed for their first frames.
#include <cstddef>
#include <cstdint>

#include "FuzzWorkspace.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    auto result = platform::InputScript::Parse(fuzzing::AsText(data, size));
    if (!result.script) {
        fuzzing::Require(!result.error.empty(), "a refused script says why");
        return 0;
    }
    const auto engine = workspace.MakeEngine();
    // The script is moved into the input system, so the result no longer holds it after this line.
    engine->Start<platform::InputSystem>().Play(std::move(*result.script));
    // Eight steps of 1/60 second cover about 0.13 seconds of engine time, which bounds the cost of
    // a long script.
    for (int frame = 0; frame < 8; ++frame) engine->Step(1.0 / 60.0);
    return 0;
}
