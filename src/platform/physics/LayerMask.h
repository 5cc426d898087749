#pragma once

#include <cstdint>

namespace platform {

/// The 32 physics layers and the masks built from them.
struct LayerMask {
    static constexpr int kCount = 32;
    /// The layer named "ignore": rag-doll parts live there so that gameplay rays pass through them.
    static constexpr int kIgnore = 8;
    static constexpr std::uint32_t kAll = 0xFFFFFFFFu;

    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kCount; }
    /// `layer` must pass IsLayer.
    static constexpr std::uint32_t Bit(int layer) { return 1u << layer; }
    static constexpr std::uint32_t AllExcept(int layer) { return kAll & ~Bit(layer); }
};

}  // namespace platform
