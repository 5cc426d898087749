#pragma once

#include <cstdint>

namespace platform {

/// An opaque reference to a resource owned by a renderer. Index 0 means none; a handle whose resource
/// was destroyed keeps its old generation and is refused from then on, so it can never reach a reused slot.
template <class Tag>
struct RenderHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const RenderHandle&) const = default;
};

using MeshHandle = RenderHandle<struct MeshTag>;
using TextureHandle = RenderHandle<struct TextureTag>;

}  // namespace platform
