#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/RenderHandle.h"

namespace platform {

class Renderer;
class Resources;

/// Sprite textures by resource path, each decoded and uploaded once. Textures belong to the renderer
/// they were made on; given another renderer, the cache starts over on it.
class UiTextureCache {
public:
    explicit UiTextureCache(Resources& resources) : resources_(resources) {}

    /// None for a path that cannot be loaded, reported once per path.
    TextureHandle Get(Renderer& renderer, std::string_view path);

private:
    TextureHandle Load(Renderer& renderer, std::string_view path) const;

    Resources& resources_;
    const Renderer* renderer_ = nullptr;
    std::map<std::string, TextureHandle, std::less<>> textures_;
};

}  // namespace platform
