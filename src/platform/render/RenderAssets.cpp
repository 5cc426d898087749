/*
 * Caches what the renderer makes, keyed by name for meshes and file textures and by owner address
 * for run-time pictures. A name is looked up first and loaded on a miss, and the result is stored
 * even when it is none. Named resources are not destroyed one by one here; they last as long as
 * their renderer. Pictures are, when replaced or released.
 */
#include "platform/render/RenderAssets.h"

#include <array>
#include <utility>

#include "platform/log/Log.h"
#include "platform/object/Resources.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/ObjLoader.h"
#include "platform/render/Renderer.h"
#include "platform/storage/ImageDecoder.h"

namespace platform {

namespace {

// Default arguments are not part of a function's type, so small lambdas wrap the calls to fit one
// pointer type.
struct Primitive {
    std::string_view name;
    MeshData (*make)();
};

constexpr std::array<Primitive, 5> kPrimitives{{
    {"Box", [] { return MeshPrimitives::Box(); }},
    {"Plane", [] { return MeshPrimitives::Plane(); }},
    {"Cylinder", [] { return MeshPrimitives::Cylinder(); }},
    {"Capsule", [] { return MeshPrimitives::Capsule(); }},
    {"Sphere", [] { return MeshPrimitives::Sphere(); }},
}};

}  // namespace

MeshHandle RenderAssets::Mesh(std::string_view name) {
    // A hit may be a none handle from an earlier failure, which spares a file search and a log
    // line on every frame.
    if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
    const std::optional<MeshData> data = LoadMesh(name);
    const MeshHandle mesh = data ? renderer_.CreateMesh(*data) : MeshHandle{};
    meshes_.emplace(std::string(name), mesh);
    return mesh;
}

TextureHandle RenderAssets::Texture(std::string_view path) {
    if (path.empty()) return {};
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    const TextureHandle texture = LoadTexture(path);
    textures_.emplace(std::string(path), texture);
    return texture;
}

glm::ivec2 RenderAssets::TextureSize(std::string_view path) const {
    const auto it = textureSizes_.find(path);
    return it != textureSizes_.end() ? it->second : glm::ivec2(0);
}

TextureHandle RenderAssets::Picture(const void* owner, const std::shared_ptr<const Image>& picture) {
    if (!picture) {
        ReleasePicture(owner);
        return {};
    }
    // A new owner gets an entry with a null picture here, which cannot equal the non-null one
    // passed in, so the upload follows.
    Uploaded& uploaded = pictures_[owner];
    // Compares pointers, not pixels: writing into the same Image is not noticed. A picture the
    // renderer refused is also kept, so it is not tried again until another comes.
    if (uploaded.picture == picture) return uploaded.texture;
    if (uploaded.texture) renderer_.DestroyTexture(uploaded.texture);
    uploaded = {picture, renderer_.CreateTexture(*picture)};
    return uploaded.texture;
}

void RenderAssets::ReleasePicture(const void* owner) {
    const auto it = pictures_.find(owner);
    if (it == pictures_.end()) return;
    if (it->second.texture) renderer_.DestroyTexture(it->second.texture);
    pictures_.erase(it);
}

std::optional<MeshData> RenderAssets::LoadMesh(std::string_view name) const {
    // Primitives come first, so a file called "Box" cannot be reached by that name. The match is
    // case-sensitive.
    for (const Primitive& primitive : kPrimitives) {
        if (primitive.name == name) return primitive.make();
    }
    const std::optional<std::filesystem::path> file = resources_.Locate(name, {".obj"});
    if (!file) {
        Log::Error(
            "Mesh '" + std::string(name) +
            "' is neither a primitive (Box, Plane, Cylinder, Capsule, Sphere) nor an .obj file under " +
            (resources_.assetsRoot() / "Resources").string());
        return std::nullopt;
    }
    return ObjLoader::LoadFile(*file);
}

TextureHandle RenderAssets::LoadTexture(std::string_view path) {
    const std::optional<std::filesystem::path> file = resources_.Locate(path, {".png", ".jpg", ".jpeg"});
    if (!file) {
        Log::Error("Texture '" + std::string(path) + "' not found: no .png or .jpg file of that name under " +
                   (resources_.assetsRoot() / "Resources").string());
        return {};
    }
    const std::optional<Image> image = ImageDecoder::DecodeFile(*file);
    if (!image) return {};
    const TextureHandle texture = renderer_.CreateTexture(*image);
    // Sizes are kept just for textures that were made, so TextureSize answers zero for the rest.
    if (texture) textureSizes_.emplace(std::string(path), glm::ivec2(image->width, image->height));
    return texture;
}

}  // namespace platform
