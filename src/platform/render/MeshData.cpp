/*
 * Checks that the indices form whole triangles over existing vertices, reporting the first problem
 * found.
 */
#include "platform/render/MeshData.h"

#include <algorithm>

namespace platform {

std::string MeshData::Problem() const {
    if (indices.empty()) return "it has no triangles";
    if (indices.size() % 3 != 0)
        return "its index count " + std::to_string(indices.size()) + " is not a multiple of 3";
    // The empty check above makes this dereference valid. With 4 vertices, 3 passes and 4 is
    // reported.
    const auto highest = *std::max_element(indices.begin(), indices.end());
    if (highest >= vertices.size()) {
        return "index " + std::to_string(highest) + " is past its " + std::to_string(vertices.size()) +
               " vertices";
    }
    return {};
}

}  // namespace platform
