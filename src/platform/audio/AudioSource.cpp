/*
 * Drives one backend voice per source from the component callbacks: Awake settles the volume and
 * loads the clip, OnEnable may start it and OnDisable stops it. Play stores the voice handle that
 * the later pause, volume and state calls pass to the backend.
 */
#include "platform/audio/AudioSource.h"

#include <utility>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerGroups.h"
#include "platform/log/Log.h"
#include "platform/object/Resources.h"

namespace platform {

void AudioSource::Awake() {
    // Fields binds volume_ directly, without SetVolume's checks, so the range is enforced here:
    // 1.5 becomes 1, and NaN also ends as 1.
    const std::optional<float> volume = MixerGroups::ClampGain(volume_);
    if (!volume) Log::Warning("AudioSource on '" + name() + "': volume is not a number; 1 stands in");
    volume_ = volume.value_or(1.0f);
    if (clipPath_.empty()) return;
    clip_ = Resources::Load<AudioClip>(clipPath_);
    if (!clip_) Log::Warning("AudioSource on '" + name() + "' has no clip: '" + clipPath_ + "' did not load");
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource on '" + name() + "': Play without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + name() +
                     "': Play on a source that is disabled or on an inactive object");
        return;
    }
    AudioSystem& audio = AudioSystem::Current();
    // Cutting the old voice before its handle is overwritten matters, because afterwards this
    // source could no longer reach that sound.
    audio.backend().Stop(voice_);
    voice_ = audio.Play(clip_, volume_, loop_, ResolveGroup());
}

void AudioSource::Pause() {
    AudioSystem::Current().backend().Pause(voice_);
}

void AudioSource::UnPause() {
    AudioSystem::Current().backend().Resume(voice_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    AudioSystem::Current().backend().Stop(voice_);
    // An empty handle makes voice() report none and lets a repeated Stop return early.
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    const AudioBackend& backend = AudioSystem::Current().backend();
    // A one-shot that ends by itself leaves voice_ set, so the backend must be asked whether the
    // handle is still live.
    return backend.IsLive(voice_) && !backend.IsPaused(voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    const std::optional<float> gain = MixerGroups::ClampGain(volume);
    if (!gain) {
        Log::Warning("AudioSource on '" + name() + "': a volume that is not a number is refused");
        return;
    }
    // Kept as well as sent, so the next Play starts at this volume.
    volume_ = *gain;
    AudioSystem::Current().backend().SetVolume(voice_, volume_);
}

std::string AudioSource::ResolveGroup() const {
    if (mixerGroup_.empty()) return {};
    // The last slash splits the text, since the path may contain slashes itself: in
    // "Audio/RicochetMixer/Music" it is at index 19, giving path "Audio/RicochetMixer" and group
    // "Music". Without a slash, or with nothing after it, the group is empty and no mixer is
    // loaded.
    const std::size_t slash = mixerGroup_.rfind('/');
    const std::string group = slash == std::string::npos ? std::string() : mixerGroup_.substr(slash + 1);
    const std::shared_ptr<const AudioMixer> mixer =
        group.empty() ? nullptr : Resources::Load<AudioMixer>(std::string_view(mixerGroup_).substr(0, slash));
    if (!mixer || !mixer->HasGroup(group)) {
        Log::Warning("AudioSource on '" + name() + "': no mixer group '" + mixerGroup_ +
                     "' (written <mixer resource path>/<group>); played ungrouped");
        return {};
    }
    return group;
}

}  // namespace platform
