/*
 * Finds a sprite's texture by path, loading it on the first request and answering from the map
 * after that. Failures are kept as empty handles, so a missing or broken file is neither tried nor
 * warned about again until a change of renderer clears the map.
 */
#include "platform/ui/UiTextureCache.h"

#include "platform/log/Log.h"
#include "platform/object/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/storage/ImageDecoder.h"

namespace platform {

TextureHandle UiTextureCache::Get(Renderer& renderer, std::string_view path) {
    // Must come before the lookup, or a handle made on another renderer could be returned. The
    // first call passes through here too, as `renderer_` starts out null.
    if (renderer_ != &renderer) {
        textures_.clear();
        renderer_ = &renderer;
    }
    auto it = textures_.find(path);
    if (it == textures_.end()) it = textures_.emplace(std::string(path), Load(renderer, path)).first;
    return it->second;
}

TextureHandle UiTextureCache::Load(Renderer& renderer, std::string_view path) const {
    const auto file = resources_.Locate(path, {".png", ".jpg", ".jpeg"});
    if (!file) {
        Log::Warning("Image sprite '" + std::string(path) + "' not found; the image is drawn without it");
        return {};
    }
    const auto image = ImageDecoder::DecodeFile(*file);
    if (!image) {
        Log::Warning("Image sprite '" + std::string(path) +
                     "' could not be decoded; the image is drawn without it");
        return {};
    }
    return renderer.CreateTexture(*image);
}

}  // namespace platform
