#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UiImage.h"
#include "platform/video/Soundtrack.h"
#include "platform/video/VideoStream.h"

namespace platform {

/// Plays a local video file into a UI image, its sound through the engine's audio, on real time (a paused
/// game does not stop it). "url" is the file: an absolute path, or one below the persistent data folder.
/// "targetImage" is the image it draws into, by default one on its own object. A file that cannot be opened
/// or decoded is logged with its path and the reason, and shows nothing.
class VideoPlayer final : public Component {
public:
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    /// Linear 0…1, for the sound.
    float volume = 1.0f;
    Ref<UiImage> targetImage;

    template <class V>
    void Fields(V& v) {
        v("url", url);
        v("playOnAwake", playOnAwake);
        v("isLooping", isLooping);
        v("volume", volume);
        v("targetImage", targetImage);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// From where it was paused, else from the start of `url` (opened now if it changed).
    void Play();
    void Pause();
    /// Back to the start; the picture shown stays until the next one.
    void Stop();

    /// Between Play and the end (or Pause, Stop), including while its sound is still being decoded.
    bool isPlaying() const { return playing_; }
    /// The file is open and its sound decoded: pictures run from here on.
    bool isPrepared() const { return stream_ && !pendingSound_.valid(); }
    /// Seconds into the video.
    double time() const { return time_; }
    /// Pictures shown since the start; -1 before the first.
    std::int64_t frame() const { return frame_; }
    /// The sound on the audio backend; none for a silent video or before it plays.
    AudioVoice soundVoice() const { return voice_; }

private:
    bool Open();
    bool SoundReady();
    void StartSound();
    void StopSound();
    void Rewind();
    void Show(VideoFrame frame);
    UiImage* Target();
    void Fail(const std::string& reason);
    bool Waits() const;

    std::unique_ptr<VideoStream> stream_;
    std::string openedUrl_;
    std::future<Soundtrack::Result> pendingSound_;
    std::shared_ptr<const AudioClip> sound_;
    AudioVoice voice_{};
    bool playing_ = false;
    bool soundStarted_ = false;
    double time_ = 0.0;
    std::int64_t frame_ = -1;
};

}  // namespace platform
