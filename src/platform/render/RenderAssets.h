#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/MeshData.h"
#include "platform/render/RenderHandle.h"

namespace platform {

class Renderer;
class Resources;

/// Meshes and textures by name, made once on one renderer and shared by every component that names them.
/// A name that cannot be made is logged once and stays none.
class RenderAssets {
public:
    RenderAssets(Renderer& renderer, Resources& resources) : renderer_(renderer), resources_(resources) {}

    /// A primitive ("Box", "Plane", "Cylinder", "Capsule", "Sphere") or an OBJ file's resource path.
    MeshHandle Mesh(std::string_view name);
    /// A PNG or JPEG file's resource path; none for an empty path.
    TextureHandle Texture(std::string_view path);

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class Handle>
    using Cache = std::unordered_map<std::string, Handle, Hash, std::equal_to<>>;

    std::optional<MeshData> LoadMesh(std::string_view name) const;
    TextureHandle LoadTexture(std::string_view path);

    Renderer& renderer_;
    Resources& resources_;
    Cache<MeshHandle> meshes_;
    Cache<TextureHandle> textures_;
};

}  // namespace platform
