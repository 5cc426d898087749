/*
 * Checks data before it reaches a concrete renderer, so AddMesh and AddTexture can rely on it when
 * called from here.
 */
#include "platform/render/Renderer.h"

#include <string>

#include "platform/log/Log.h"

namespace platform {

MeshHandle Renderer::CreateMesh(const MeshData& data) {
    if (const std::string problem = data.Problem(); !problem.empty()) {
        Log::Error("Renderer: mesh refused: " + problem);
        return {};
    }
    return AddMesh(data);
}

TextureHandle Renderer::CreateTexture(const Image& image) {
    // Four bytes per pixel: 2 x 3 needs exactly 24. The sign tests come first because a negative
    // size would wrap in the unsigned product.
    const bool sized = image.width > 0 && image.height > 0 &&
                       image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
    if (!sized) {
        Log::Error("Renderer: texture refused: " + std::to_string(image.width) + " x " +
                   std::to_string(image.height) + " image holds " + std::to_string(image.rgba.size()) +
                   " bytes");
        return {};
    }
    return AddTexture(image);
}

}  // namespace platform
