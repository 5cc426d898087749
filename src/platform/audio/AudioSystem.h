#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/object/Engine.h"

namespace platform {

/// The sound of one engine: the backend every AudioSource plays on, the groups of the mixer assets loaded
/// so far, and the listener's pause. Headless until OpenDevice: a NullAudioBackend moved on by each frame's
/// real seconds in the input phase, so tests read exactly what a device would have been told.
class AudioSystem {
public:
    static constexpr std::size_t kVoices = 32;
    static constexpr FramePhase kPhase = FramePhase::Input;

    explicit AudioSystem(Engine& engine);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Moves the headless backend on by the frame's real seconds.
    void RunPhase();

    /// The current engine's, made on first use.
    static AudioSystem& Current();

    /// Moves to the sound device. False, staying headless (logged), when no device opens or when something
    /// has already played here, since the sources' voices belong to the headless backend.
    bool OpenDevice();
    bool OnDevice() const { return headless_ == nullptr; }

    /// Starts a voice as AudioBackend::Play does; the one way sources start sounds.
    AudioVoice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, std::string_view group);
    AudioBackend& backend() { return *backend_; }
    const AudioBackend& backend() const { return *backend_; }
    /// The headless backend, to read the gains it was given; nullptr on the device.
    const NullAudioBackend* headless() const { return headless_; }

    /// Adds the mixer's groups (a clash with a group of another mixer is logged and skipped).
    void AddMixer(const AudioMixer& mixer);

    /// The listener's pause of all audio.
    void SetPaused(bool paused) { backend_->SetPaused(paused); }
    bool Paused() const { return backend_->Paused(); }

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    const NullAudioBackend* headless_ = nullptr;
    std::vector<AudioMixer::Group> groups_;
    bool played_ = false;
};

}  // namespace platform
