#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

/// The 32 physics layers, their names and the masks built from them. Layer 8 is "ignore": rag-doll parts
/// live there, and every gameplay ray cast leaves it out.
class LayerMask {
public:
    static constexpr int kCount = 32;
    static constexpr int kIgnore = 8;
    static constexpr std::uint32_t kAll = 0xFFFFFFFFu;

    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kCount; }
    static constexpr std::uint32_t Bit(int layer) { return 1u << layer; }
    static constexpr std::uint32_t AllExcept(int layer) { return kAll & ~Bit(layer); }

    /// -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    /// "" for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace platform
