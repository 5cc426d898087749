/*
 * Owns the backend that sources play on, beginning with the headless one and replacing it when
 * OpenDevice succeeds. The swap carries over groups, gains and the pause, but not voices, so it
 * has to happen before the first Play. AddMixer records each newly added group so that the swap
 * can repeat it on the device.
 */
#include "platform/audio/AudioSystem.h"

#include <utility>

#include "platform/audio/MixerAudioBackend.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"

namespace platform {

// headless_ is a typed view into backend_, so backend_ must stay declared before it: members are
// initialised in declaration order.
AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine),
      backend_(std::make_unique<NullAudioBackend>(kVoices)),
      headless_(static_cast<const NullAudioBackend*>(backend_.get())) {}

void AudioSystem::RunPhase() {
    backend_->Update(engine_.clock().unscaledDeltaTime);
}

AudioSystem& AudioSystem::Current() {
    return Engine::Current().Service<AudioSystem>();
}

bool AudioSystem::OpenDevice() {
    if (OnDevice()) return true;
    if (played_) {
        Log::Error("Audio: the sound device must be opened before anything plays; staying headless");
        return false;
    }
    std::unique_ptr<AudioBackend> device = MixerAudioBackend::Open(kVoices);
    if (!device) {
        Log::Warning("Audio: no sound device, so the game runs silent on the headless backend");
        return false;
    }
    for (const AudioMixer::Group& group : groups_) {
        device->Groups().AddGroup(group.name, group.exposedParameter);
        const std::optional<float> gain = backend_->Groups().GetFloat(group.exposedParameter);
        if (gain) device->Groups().SetFloat(group.exposedParameter, *gain);
    }
    device->SetPaused(backend_->Paused());
    backend_ = std::move(device);
    // The assignment above destroyed the headless backend, so this pointer must be cleared;
    // OnDevice also reads it.
    headless_ = nullptr;
    return true;
}

AudioVoice AudioSystem::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                             std::string_view group) {
    played_ = true;
    return backend_->Play(std::move(clip), volume, loop, group);
}

void AudioSystem::AddMixer(const AudioMixer& mixer) {
    for (const AudioMixer::Group& group : mixer.groups()) {
        // Asked before adding, because AddGroup also returns true for an identical group already
        // there. Loading the same mixer twice would otherwise list its groups twice.
        const bool known = backend_->Groups().FindGroup(group.name).has_value();
        if (backend_->Groups().AddGroup(group.name, group.exposedParameter) && !known)
            groups_.push_back(group);
    }
}

}  // namespace platform
