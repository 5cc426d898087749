/*
 * Plays a video by advancing a clock in Update and asking the stream for the picture due at that
 * time. Play opens the file, which starts picture decoding on the stream's thread and sound
 * decoding in a separate task. Update does nothing until the sound result is in, then starts the
 * sound and the pictures together. Stop and Fail both silence the voice and drop the stream, so a
 * later Play opens the file again.
 */
#include "platform/video/VideoPlayer.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

std::filesystem::path Resolve(const std::string& url) {
    const std::filesystem::path path(url);
    return path.is_absolute() ? path : DataFolder::Path() / path;
}

}  // namespace

void VideoPlayer::OnEnable() {
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    Stop();
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (url.empty()) {
        Log::Warning("VideoPlayer on '" + name() + "': Play without a url");
        return;
    }
    // A paused stream is kept and continues, unless the url has changed since it was opened.
    if ((!stream_ || openedUrl_ != url) && !Open()) return;
    playing_ = true;
    if (soundStarted_) AudioSystem::Current().backend().Resume(voice_);
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    AudioSystem::Current().backend().Pause(voice_);
}

void VideoPlayer::Stop() {
    playing_ = false;
    StopSound();
    stream_.reset();
    openedUrl_.clear();
    sound_.reset();
    time_ = 0.0;
    frame_ = -1;
}

bool VideoPlayer::Open() {
    Stop();
    const std::filesystem::path path = Resolve(url);
    std::string error;
    stream_ = VideoStream::Open(path, error);
    if (!stream_) {
        Fail(error);
        return false;
    }
    openedUrl_ = url;
    // The sound decodes beside the first pictures; the video starts once both are there.
    pendingSound_ = std::async(std::launch::async, [path] { return Soundtrack::Decode(path); });
    return true;
}

void VideoPlayer::Update() {
    if (!playing_ || !SoundReady()) return;
    if (!soundStarted_) StartSound();
    // The picture is fetched before the clock advances, so the first prepared update asks for time
    // 0. The clock also stands still while the sound is pending, because of the return above.
    if (std::optional<VideoFrame> due = stream_->FrameAt(time_, Waits())) Show(std::move(*due));
    time_ += Time::unscaledDeltaTime();
    if (!stream_->Finished()) return;
    // Looked at only once the queue is empty, so pictures decoded before a failure are still
    // shown.
    if (const std::string error = stream_->error(); !error.empty()) {
        Fail(error);
    } else if (isLooping) {
        Rewind();
    } else {
        playing_ = false;
    }
}

bool VideoPlayer::SoundReady() {
    if (!pendingSound_.valid()) return true;
    // On a simulated clock this check is skipped and get() blocks until the sound is there, which
    // keeps runs repeatable. Otherwise the zero wait only polls, and the next Update tries again.
    // After get() the future is no longer valid, so later calls return at the first line.
    if (!Waits() && pendingSound_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    Soundtrack::Result result = pendingSound_.get();
    if (!result.error.empty())
        Log::Warning("VideoPlayer on '" + name() + "': the sound of '" + url + "' cannot be decoded (" +
                     result.error + "); the video plays without it");
    sound_ = std::move(result.clip);
    return true;
}

void VideoPlayer::StartSound() {
    // Set even when there is no clip, so a silent video does not come back here on each update.
    soundStarted_ = true;
    if (sound_) voice_ = AudioSystem::Current().Play(sound_, volume, false, {});
}

void VideoPlayer::StopSound() {
    if (soundStarted_) AudioSystem::Current().backend().Stop(voice_);
    voice_ = {};
    soundStarted_ = false;
}

// Loops by opening the file again: cheaper to get right than seeking every container to its start.
void VideoPlayer::Rewind() {
    std::string error;
    stream_ = VideoStream::Open(Resolve(url), error);
    if (!stream_) {
        Fail(error);
        return;
    }
    // The decoded clip is kept; clearing the started flag makes the next Update play it again from
    // its beginning, in step with the clock set to 0.
    StopSound();
    time_ = 0.0;
}

void VideoPlayer::Show(VideoFrame frame) {
    ++frame_;
    if (UiImage* target = Target()) target->SetPicture(std::make_shared<const Image>(std::move(frame.image)));
}

UiImage* VideoPlayer::Target() {
    if (UiImage* image = targetImage.Get()) return image;
    return GetComponent<UiImage>();
}

void VideoPlayer::Fail(const std::string& reason) {
    Log::Error("VideoPlayer on '" + name() + "': '" + url + "' cannot be played: " + reason);
    playing_ = false;
    StopSound();
    stream_.reset();
    openedUrl_.clear();
}

bool VideoPlayer::Waits() const {
    return Engine::Current().settings().simulatedClock;
}

}  // namespace platform
