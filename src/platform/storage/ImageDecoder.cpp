/*
 * Decodes PNG and JPEG data into RGBA pixels, within limits on data length and picture size. Files
 * and memory blocks both go to DecodeAny, which picks libpng or TurboJPEG by the leading bytes and
 * returns either an image or the reason there is none. Each decoder reads the header first and
 * checks the declared size before it allocates the pixels. The reason is then logged by Report or,
 * in the overload with a failure argument, handed to the caller. No state is kept between calls.
 */
#include "platform/storage/ImageDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/FileSystem.h"

namespace platform {
namespace {

constexpr std::array<std::byte, 8> kPngSignature{std::byte{0x89}, std::byte{'P'},  std::byte{'N'},
                                                 std::byte{'G'},  std::byte{0x0D}, std::byte{0x0A},
                                                 std::byte{0x1A}, std::byte{0x0A}};
constexpr std::array<std::byte, 3> kJpegSignature{std::byte{0xFF}, std::byte{0xD8}, std::byte{0xFF}};
constexpr int kChannels = 4;

bool StartsWith(std::span<const std::byte> bytes, std::span<const std::byte> signature) {
    // The length test comes first because first() requires at least that many bytes.
    return bytes.size() >= signature.size() && std::ranges::equal(bytes.first(signature.size()), signature);
}

/// Why data of this length is refused, or empty when it is within the limit.
std::string LengthRefusal(std::uintmax_t length) {
    if (length <= ImageDecoder::kMaxBytes) return {};
    return std::to_string(length) + " bytes is more than " + std::to_string(ImageDecoder::kMaxBytes);
}

/// Why a picture of this size is refused, or empty when it is within the limits.
std::string SizeRefusal(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) return "it declares no pixels";
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > ImageDecoder::kMaxSide || height > ImageDecoder::kMaxSide) {
        return size + " is larger than " + std::to_string(ImageDecoder::kMaxSide) + " on a side";
    }
    // The product is taken in 64 bits, and only after both sides are known to be within kMaxSide.
    if (width * height > ImageDecoder::kMaxPixels) {
        return size + " is more than " + std::to_string(ImageDecoder::kMaxPixels) + " pixels";
    }
    return {};
}

/// A decoder's answer: the pixels, or why there are none.
struct Decoded {
    // Empty on failure, and only then is the text below read.
    std::optional<Image> image;
    std::string failure;
};

Decoded Refused(std::string failure) {
    return {std::nullopt, std::move(failure)};
}

struct PngImageFree {
    // The png_image itself lives on the stack; this releases only what libpng attached to it.
    void operator()(png_image* image) const { png_image_free(image); }
};

Decoded DecodePng(std::span<const std::byte> bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Frees what libpng holds on every path; a second free after a finished read does nothing.
    const std::unique_ptr<png_image, PngImageFree> guard(&png);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return Refused(png.message);
    if (std::string refusal = SizeRefusal(png.width, png.height); !refusal.empty()) return Refused(refusal);
    // Set after the header read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
    // which depends on it: 2 x 3 pixels in RGBA need 24 bytes.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // RGBA keeps the alpha channel and uses no colour map, so neither a background nor a map is
    // passed; a row stride of 0 means rows packed without gaps.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return Refused(png.message);
    return {std::move(image), {}};
}

struct TurboJpegDestroy {
    void operator()(void* handle) const { tjDestroy(handle); }
};

Decoded DecodeJpeg(std::span<const std::byte> bytes) {
    const std::unique_ptr<void, TurboJpegDestroy> handle(tjInitDecompress());
    // There is no handle to ask for the error text yet, hence the null.
    if (!handle) return Refused(tjGetErrorStr2(nullptr));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto length = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data, length, &width, &height, &subsampling, &colorspace) != 0) {
        return Refused(tjGetErrorStr2(handle.get()));
    }
    if (std::string refusal = SizeRefusal(width, height); !refusal.empty()) return Refused(refusal);
    Image image{width, height, {}};
    // Both sides are widened before multiplying, so the byte count is not computed in int.
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels);
    // A damaged stream is only a warning to libjpeg, which would fill the rest grey; a progressive file
    // with endless scans would take minutes.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    // A pitch of 0 means packed rows of width * 4 bytes, which matches the buffer. JPEG carries no
    // alpha, so TJPF_RGBA makes each pixel opaque.
    if (tjDecompress2(handle.get(), data, length, image.rgba.data(), width, 0, height, TJPF_RGBA, flags) !=
        0) {
        return Refused(tjGetErrorStr2(handle.get()));
    }
    return {std::move(image), {}};
}

Decoded DecodeAny(std::span<const std::byte> bytes) {
    // Needed even after DecodeFile's own check: data from memory comes straight here, and a file
    // can grow between the size query and the read.
    if (std::string refusal = LengthRefusal(bytes.size()); !refusal.empty()) return Refused(refusal);
    if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes);
    if (StartsWith(bytes, kJpegSignature)) return DecodeJpeg(bytes);
    return Refused("not a PNG or JPEG image");
}

std::optional<Image> Report(Decoded decoded, std::string_view source) {
    if (!decoded.image)
        Log::Error("ImageDecoder: cannot decode " + std::string(source) + ": " + decoded.failure);
    // The explicit move matters: a member of a local object is not moved implicitly, so the pixels
    // would be copied.
    return std::move(decoded.image);
}

}  // namespace

std::optional<Image> ImageDecoder::DecodeFile(const std::filesystem::path& path) {
    const std::string source = "'" + path.string() + "'";
    // Checked before reading, so a huge file is not read whole only to be refused.
    std::error_code error;
    // A failed size query is not reported here; ReadBytes still tries the path and logs its own
    // reason if it fails.
    if (const auto length = std::filesystem::file_size(path, error); !error) {
        if (std::string refusal = LengthRefusal(length); !refusal.empty())
            return Report(Refused(refusal), source);
    }
    const auto bytes = FileSystem::ReadBytes(path);
    // ReadBytes has already logged why, so a call to Report would log the failure twice.
    if (!bytes) return std::nullopt;
    return Report(DecodeAny(*bytes), source);
}

std::optional<Image> ImageDecoder::Decode(std::span<const std::byte> bytes) {
    return Report(DecodeAny(bytes), "image data of " + std::to_string(bytes.size()) + " bytes");
}

// Logs nothing and leaves the failure text untouched on success, so callers must test the returned
// optional, not the text.
std::optional<Image> ImageDecoder::Decode(std::span<const std::byte> bytes, std::string& failure) {
    Decoded decoded = DecodeAny(bytes);
    if (!decoded.image) failure = std::move(decoded.failure);
    return std::move(decoded.image);
}

}  // namespace platform
