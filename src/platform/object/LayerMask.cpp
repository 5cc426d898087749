/*
 * Translates between layer numbers and names through one table indexed by layer number.
 */
#include "platform/object/LayerMask.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<std::string_view, LayerMask::kCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "ignore",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // The slots after the ninth are default string_views, which equal an empty name, so without
    // this test an empty name would get a layer number.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (kLayerNames[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    return IsLayer(layer) ? kLayerNames[static_cast<std::size_t>(layer)] : std::string_view{};
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        // "Water" (4) and "ignore" (8) together give 16 + 256 = 272.
        if (layer >= 0) mask |= Bit(layer);
    }
    return mask;
}

}  // namespace platform
