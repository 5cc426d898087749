#include "platform/storage/ImageDecoder.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/storage/FileSystem.h"

namespace platform {
namespace {

constexpr std::array<std::byte, 8> kPngSignature{std::byte{0x89}, std::byte{'P'},  std::byte{'N'},
                                                 std::byte{'G'},  std::byte{0x0D}, std::byte{0x0A},
                                                 std::byte{0x1A}, std::byte{0x0A}};
constexpr std::array<std::byte, 3> kJpegSignature{std::byte{0xFF}, std::byte{0xD8}, std::byte{0xFF}};
constexpr int kChannels = 4;
// Images come from the publisher's server too; a tiny file declaring a huge size must not exhaust memory.
constexpr int kMaxSide = 8192;

bool StartsWith(std::span<const std::byte> bytes, std::span<const std::byte> signature) {
    return bytes.size() >= signature.size() && std::ranges::equal(bytes.first(signature.size()), signature);
}

struct StbImageFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// stb_image reads a dozen formats; we promise only the two our content uses, so the rest is refused
// before it reaches a decoder nobody tests against.
std::optional<Image> DecodeNamed(std::span<const std::byte> bytes, std::string_view source) {
    auto fail = [source](std::string_view reason) {
        Log::Warning("ImageDecoder: cannot decode " + std::string(source) + ": " + std::string(reason));
        return std::nullopt;
    };
    if (!StartsWith(bytes, kPngSignature) && !StartsWith(bytes, kJpegSignature)) {
        return fail("not a PNG or JPEG image");
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("data too large");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    if (stbi_info_from_memory(data, length, &width, &height, &channelsInFile) &&
        (width > kMaxSide || height > kMaxSide)) {
        return fail(std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than " +
                    std::to_string(kMaxSide) + " on a side");
    }
    std::unique_ptr<stbi_uc, StbImageFree> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channelsInFile, kChannels));
    if (!pixels) return fail(stbi_failure_reason() ? stbi_failure_reason() : "unknown reason");
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
    return Image{width, height, std::vector<std::uint8_t>(pixels.get(), pixels.get() + size)};
}

}  // namespace

std::optional<Image> ImageDecoder::DecodeFile(const std::filesystem::path& path) {
    const auto bytes = FileSystem::ReadBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeNamed(*bytes, "'" + path.string() + "'");
}

std::optional<Image> ImageDecoder::Decode(std::span<const std::byte> bytes) {
    return DecodeNamed(bytes, "image data of " + std::to_string(bytes.size()) + " bytes");
}

}  // namespace platform
