/*
 * Checks that an image's dimensions agree with its pixel buffer, then encodes it as an RGBA PNG
 * through stb_image_write.
 */
#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

#include <string>

#include "platform/log/Log.h"

namespace platform {

bool Screenshot::WritePng(const Image& image, const std::filesystem::path& path) {
    // The cast widens the product before it is multiplied out; a 2 by 3 image must hold exactly 24
    // bytes.
    const bool sized = image.width > 0 && image.height > 0 &&
                       image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
    if (!sized) {
        Log::Error("Screenshot " + path.string() + ": the image's size does not match its pixels");
        return false;
    }
    // Rows are tightly packed, so the stride is width times four bytes.
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        Log::Error("Screenshot " + path.string() + ": cannot be written");
        return false;
    }
    return true;
}

}  // namespace platform
