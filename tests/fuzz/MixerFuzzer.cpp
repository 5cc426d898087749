// Audio mixer assets (groups and their exposed volume parameters), read through the resources.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzWorkspace.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    workspace.Write("assets/Resources/Fuzz/Mixer.json", std::span(data, size));
    const auto engine = workspace.MakeEngine();
    engine->Start<platform::AudioSystem>();  // a mixer's groups live in the audio service
    platform::AudioMixer::FromResource(engine->resources(), "Fuzz/Mixer");
    return 0;
}
