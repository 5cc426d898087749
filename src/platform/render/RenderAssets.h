#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "platform/render/MeshData.h"
#include "platform/render/RenderHandle.h"
#include "platform/storage/Image.h"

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
    /// The pixel size of a texture `Texture` made from this path; zero for one it could not make.
    glm::ivec2 TextureSize(std::string_view path) const;
    /// A picture made at run time (a downloaded image, a video's latest frame) for one owner: uploaded when
    /// first asked for, and again only when the owner hands in another picture, whose texture then
    /// replaces the old one. None for no picture.
    TextureHandle Picture(const void* owner, const std::shared_ptr<const Image>& picture);
    /// Frees the owner's texture; the owner asks for it when it goes.
    void ReleasePicture(const void* owner);

private:
    struct Uploaded {
        // Held so that a later picture cannot reuse its address and pass for it.
        std::shared_ptr<const Image> picture;
        TextureHandle texture;
    };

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
    Cache<glm::ivec2> textureSizes_;
    std::unordered_map<const void*, Uploaded> pictures_;
};

}  // namespace platform
