#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/object/Component.h"

namespace platform {

/// Plays one clip at a time on the engine's audio. The "clip" field is a resource path, loaded on Awake;
/// code may put another clip on with SetClip. "mixerGroup" routes the sound to a group of a mixer asset,
/// written "<mixer resource path>/<group>" ("Audio/RicochetMixer/Music"); empty plays ungrouped. With
/// "playOnAwake" the clip starts whenever the source becomes enabled on an active object; disabling the
/// source or deactivating its object stops it.
class AudioSource final : public Component {
public:
    template <class V>
    void Fields(V& v) {
        v("clip", clipPath_);
        v("volume", volume_);
        v("loop", loop_);
        v("playOnAwake", playOnAwake_);
        v("mixerGroup", mixerGroup_);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// From the clip's start; whatever this source was playing is cut. Nothing (a warning) without a clip
    /// or while the source is not enabled on an active object.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    /// From Play until a one-shot clip ends or Stop, except while paused by Pause. The listener's pause
    /// leaves it true: the sound goes on when the pause lifts.
    bool isPlaying() const;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Stops what the source was playing; the new clip starts with the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    /// Linear 0…1, clamped; reaches a playing sound at once, so a fade may set it every frame.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    /// The sound on the audio backend, for tests and tools; none when nothing was played or it was stopped.
    AudioVoice voice() const { return voice_; }

private:
    /// The mixer group name for the backend, loading the mixer asset; empty (logged) when it cannot be had.
    std::string ResolveGroup() const;

    std::string clipPath_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    std::string mixerGroup_;

    std::shared_ptr<const AudioClip> clip_;
    AudioVoice voice_{};
};

}  // namespace platform
