#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/MeshData.h"

namespace platform {

/// Reads the Wavefront OBJ subset our models use: positions, texture coordinates, normals and polygon
/// faces (fanned into triangles). Vertices without a normal get the average of their faces' normals.
/// Groups, materials and smoothing statements are ignored.
class ObjLoader {
public:
    /// A file that cannot be read or parsed is logged with its path and line; the result is then none.
    static std::optional<MeshData> LoadFile(const std::filesystem::path& path);
    /// `source` names the text in log lines.
    static std::optional<MeshData> Parse(std::string_view text, std::string_view source);
};

}  // namespace platform
