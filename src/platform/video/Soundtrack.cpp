/*
 * Turns the best audio stream of a media file into one clip of interleaved 16-bit stereo samples.
 * Frames come in order from a MediaStream, pass through a resampler built from that stream's
 * codec, and are appended to a single growing vector. A last call without a frame drains what the
 * resampler still holds, and only then is the vector cut to the limit and moved into the clip.
 */
#include "platform/video/Soundtrack.h"

#include <cstdint>
#include <vector>

#include "platform/video/MediaStream.h"

namespace platform {
namespace {

ffmpeg::Resampler MakeResampler(const AVCodecContext& codec) {
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // The resampler takes its layouts by mutable pointer, though it only copies them.
    AVChannelLayout input{};
    if (ffmpeg::Api().av_channel_layout_copy(&input, &codec.ch_layout) < 0) return nullptr;
    SwrContext* made = nullptr;
    const int status =
        ffmpeg::Api().swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, Soundtrack::kSampleRate, &input,
                                          codec.sample_fmt, codec.sample_rate, 0, nullptr);
    // A copied layout can own memory, so it is released before the status check, on success and
    // failure alike.
    ffmpeg::Api().av_channel_layout_uninit(&input);
    if (status < 0) return nullptr;
    ffmpeg::Resampler resampler(made);
    if (ffmpeg::Api().swr_init(resampler.get()) < 0) return nullptr;
    return resampler;
}

// Appends what the resampler gives for `frame` (null flushes what it still holds).
bool Append(SwrContext& resampler, const AVFrame* frame, std::vector<std::int16_t>& samples) {
    const int in = frame ? frame->nb_samples : 0;
    // An upper bound per channel, buffered samples included. The vector grows to it and shrinks
    // below to what was really written: 1024 samples at 48000 Hz become about 941.
    const int room = ffmpeg::Api().swr_get_out_samples(&resampler, in);
    if (room < 0) return false;
    const std::size_t start = samples.size();
    samples.resize(start + static_cast<std::size_t>(room) * Soundtrack::kChannels);
    // Taken after the resize, which may have moved the storage.
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + start);
    const int made = ffmpeg::Api().swr_convert(
        &resampler, &out, room, frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, in);
    if (made < 0) return false;
    samples.resize(start + static_cast<std::size_t>(made) * Soundtrack::kChannels);
    return true;
}

}  // namespace

Soundtrack::Result Soundtrack::Decode(const std::filesystem::path& path) {
    std::string why;
    std::unique_ptr<MediaStream> stream = MediaStream::Open(path, AVMEDIA_TYPE_AUDIO, why);
    // A silent video is told from a failure by this exact text, so it must stay in step with
    // MediaStream's wording.
    if (!stream) return {nullptr, why == "no audio stream" ? std::string() : why};
    ffmpeg::Resampler resampler = MakeResampler(stream->codec());
    if (!resampler) return {nullptr, "its sound cannot be converted"};
    constexpr std::size_t kLimit = static_cast<std::size_t>(kMaxSeconds) * kSampleRate * kChannels;
    std::vector<std::int16_t> samples;
    while (const AVFrame* frame = stream->Next()) {
        if (!Append(*resampler, frame, samples)) return {nullptr, "its sound cannot be converted"};
        // Checked after appending, so the last frame can overshoot; the cut after the flush
        // removes the excess.
        if (samples.size() >= kLimit) break;
    }
    if (!stream->error().empty()) return {nullptr, stream->error()};
    Append(*resampler, nullptr, samples);
    if (samples.size() > kLimit) samples.resize(kLimit);
    if (samples.empty()) return {};
    return {AudioClip::Create(path.stem().string(), kSampleRate, kChannels, std::move(samples)), {}};
}

}  // namespace platform
