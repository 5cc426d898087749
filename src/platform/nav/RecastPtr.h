#pragma once

#include <memory>

namespace platform {

/// Frees a Recast or Detour object through the library's own free function.
template <auto Free>
struct RecastDeleter {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

/// Owns an object allocated by Recast or Detour (rcAllocHeightfield, dtAllocNavMesh, dtCreateNavMeshData...).
template <class T, auto Free>
using RecastPtr = std::unique_ptr<T, RecastDeleter<Free>>;

}  // namespace platform
