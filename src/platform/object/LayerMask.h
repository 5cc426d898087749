#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

/// The 32 physics layers and their names. Layer 8 is "ignore": every gameplay ray cast leaves it out.
class LayerMask {
public:
    static constexpr int kIgnore = 8;

    /// -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    /// "" for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t All() { return 0xFFFFFFFFu; }
};

}  // namespace platform
