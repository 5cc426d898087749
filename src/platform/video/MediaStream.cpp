/*
 * Decodes one stream of a local media file, frame by frame. `Open` picks the stream and prepares
 * its decoder; `Next` then pulls frames, calling `Feed` whenever the decoder wants more input.
 * When reading ends or fails, `draining_` is set and the decoder gives up the frames it still
 * holds. One packet and one frame are reused throughout, so a returned frame is good only until
 * the following `Next`.
 */
#include "platform/video/MediaStream.h"

#include <array>
#include <mutex>

namespace platform {

std::string MediaStream::ErrorText(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    ffmpeg::Api().av_strerror(code, text.data(), text.size());
    return text.data();
}

std::unique_ptr<MediaStream> MediaStream::Open(const std::filesystem::path& path, AVMediaType kind,
                                               std::string& error) {
    // Comes first because the rest goes through `Api()`, which needs a successful load.
    if (ffmpeg::Load(error) == nullptr) return nullptr;
    // Our own log names the file and the reason; FFmpeg's lines on stderr would only repeat it noisily.
    static std::once_flag quiet;
    std::call_once(quiet, [] { ffmpeg::Api().av_log_set_level(AV_LOG_FATAL); });
    // Only local files: a playlist or a crafted name must not make the decoder reach the network or a pipe.
    AVDictionary* options = nullptr;
    ffmpeg::Api().av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    const int status = ffmpeg::Api().avformat_open_input(&opened, path.c_str(), nullptr, &options);
    // Freed before the status is checked, so both outcomes release it; FFmpeg leaves the options
    // it did not use in the dictionary.
    ffmpeg::Api().av_dict_free(&options);
    if (status < 0) {
        error = ErrorText(status);
        return nullptr;
    }
    ffmpeg::Format format(opened);
    if (const int code = ffmpeg::Api().avformat_find_stream_info(format.get(), nullptr); code < 0) {
        error = ErrorText(code);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    // The two -1 values ask for no particular stream and no related one, leaving the choice to
    // FFmpeg.
    const int index = ffmpeg::Api().av_find_best_stream(format.get(), kind, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) {
        error = index == AVERROR_DECODER_NOT_FOUND
                    ? "no decoder for its codec"
                    : std::string("no ") + ffmpeg::Api().av_get_media_type_string(kind) + " stream";
        return nullptr;
    }
    ffmpeg::Codec codec(ffmpeg::Api().avcodec_alloc_context3(decoder));
    if (!codec) {
        error = "out of memory";
        return nullptr;
    }
    // A new context knows only its codec; the stream's own parameters have to be copied in before
    // it is opened.
    if (const int code =
            ffmpeg::Api().avcodec_parameters_to_context(codec.get(), format->streams[index]->codecpar);
        code < 0) {
        error = ErrorText(code);
        return nullptr;
    }
    // Tells the decoder the unit of the packets' timestamps.
    codec->pkt_timebase = format->streams[index]->time_base;
    if (const int code = ffmpeg::Api().avcodec_open2(codec.get(), decoder, nullptr); code < 0) {
        error = ErrorText(code);
        return nullptr;
    }
    return std::unique_ptr<MediaStream>(new MediaStream(std::move(format), std::move(codec), index));
}

// Either allocation may give null; `Next` checks for that.
MediaStream::MediaStream(ffmpeg::Format format, ffmpeg::Codec codec, int index)
    : format_(std::move(format)),
      codec_(std::move(codec)),
      packet_(ffmpeg::Api().av_packet_alloc()),
      frame_(ffmpeg::Api().av_frame_alloc()),
      index_(index) {}

AVFrame* MediaStream::Next() {
    if (!packet_ || !frame_) {
        error_ = "out of memory";
        return nullptr;
    }
    for (;;) {
        // The decoder is asked before it is fed, since one packet may yield several frames or
        // none.
        const int code = ffmpeg::Api().avcodec_receive_frame(codec_.get(), frame_.get());
        if (code == 0) return frame_.get();
        if (code == AVERROR_EOF) return nullptr;
        if (code != AVERROR(EAGAIN)) {
            // An earlier error from `Feed` is kept, as it is nearer the cause.
            if (error_.empty()) error_ = ErrorText(code);
            return nullptr;
        }
        if (draining_ || !Feed()) return nullptr;
    }
}

// Sends the stream's next packet to the decoder, or the end-of-stream signal once the file has no more.
// A file cut short still gives the pictures decoded so far; the error is told after them.
bool MediaStream::Feed() {
    for (;;) {
        const int read = ffmpeg::Api().av_read_frame(format_.get(), packet_.get());
        if (read < 0) {
            if (read != AVERROR_EOF) error_ = ErrorText(read);
            // The null packet starts the draining. Returning true even after a failed read sends
            // `Next` back for the frames still held.
            draining_ = true;
            ffmpeg::Api().avcodec_send_packet(codec_.get(), nullptr);
            return true;
        }
        const bool ours = packet_->stream_index == index_;
        const int sent = ours ? ffmpeg::Api().avcodec_send_packet(codec_.get(), packet_.get()) : 0;
        // Each read hands over a new reference, so it is released for skipped packets of other
        // streams as well.
        ffmpeg::Api().av_packet_unref(packet_.get());
        // Corrupt data costs only its own packet, and decoding goes on with the next.
        if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
            error_ = ErrorText(sent);
            return false;
        }
        if (ours) return true;
    }
}

// Counts from the stream's own start: with a time base of 1/90000, a start of 9000 and a stamp of
// 189000, the result is 180000 / 90000 = 2 seconds. A frame without any timestamp gives 0.
double MediaStream::Seconds(const AVFrame& frame) const {
    const AVStream& stream = *format_->streams[index_];
    std::int64_t stamp = frame.best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) stamp = frame.pts;
    if (stamp == AV_NOPTS_VALUE) return 0.0;
    if (stream.start_time != AV_NOPTS_VALUE) stamp -= stream.start_time;
    return static_cast<double>(stamp) * av_q2d(stream.time_base);
}

// The stream's length is in its time base, but the container's, used as a fallback, is in
// microseconds: 2500000 gives 2.5 seconds. Zero means unknown.
double MediaStream::Duration() const {
    const AVStream& stream = *format_->streams[index_];
    if (stream.duration != AV_NOPTS_VALUE)
        return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    if (format_->duration != AV_NOPTS_VALUE) return static_cast<double>(format_->duration) / AV_TIME_BASE;
    return 0.0;
}

}  // namespace platform
