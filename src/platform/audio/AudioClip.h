#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;

/// A sound decoded whole into memory as interleaved signed 16-bit samples, shared by every voice that plays
/// it. Knows its own length, so a headless run times it exactly as a device would.
class AudioClip {
public:
    /// A WAV or Ogg Vorbis file, told apart by its content. None (logged with the path and the reason) when
    /// the file is missing, of another format or broken. Named after the file's stem.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);

    /// Resource loading: "<assets>/Resources/<path>.ogg", else ".wav". None (logged with the path) when
    /// neither file exists or it does not decode.
    static std::shared_ptr<const AudioClip> FromResource(Resources& resources, std::string_view path);

    /// None (logged) when the rate or channel count is not positive, or there is not one whole frame.
    static std::shared_ptr<const AudioClip> Create(std::string name, int sampleRate, int channels,
                                                   std::vector<std::int16_t> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    /// In seconds.
    float Length() const;
    std::span<const std::int16_t> Samples() const { return samples_; }

private:
    struct Key {};

public:
    /// Reserved for Create, which checks the arguments first.
    AudioClip(Key, std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

}  // namespace platform
