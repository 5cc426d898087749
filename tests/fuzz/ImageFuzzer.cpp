// PNG and JPEG pictures, as house ads bring them from the server, through the engine's decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzWorkspace.h"
#include "platform/storage/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    const auto image = platform::ImageDecoder::Decode(std::as_bytes(std::span(data, size)));
    if (!image) return 0;
    fuzzing::Require(image->width > 0 && image->height > 0, "a decoded image has pixels");
    fuzzing::Require(
        image->width <= platform::ImageDecoder::kMaxSide && image->height <= platform::ImageDecoder::kMaxSide,
        "a decoded image is within the side limit");
    fuzzing::Require(image->rgba.size() == static_cast<std::size_t>(image->width) * image->height * 4,
                     "four bytes per pixel");
    return 0;
}
