/*
 * Shrinks a picture to a tiny grid of at most six columns, where each cell holds the average red,
 * green, blue and alpha of the source block it covers. The source is left unchanged, and a missing
 * or empty picture gives null.
 */
#include "crosspromo/HouseAdBackdrop.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace VantrelInteractive::Coinvale {
namespace {

// Cells across; the rows follow the picture's shape. Few enough that no letter survives.
constexpr int kColumns = 6;

}  // namespace

HouseAdPicture HouseAdBackdrop(const HouseAdPicture& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    const int width = std::min(kColumns, picture->width);
    // Keeps the proportions in whole numbers: 1920x1080 gives 6 columns and 6 * 1080 / 1920 = 3
    // rows. The lower bound keeps one row for very wide pictures.
    const int height = std::clamp(width * picture->height / picture->width, 1, picture->height);
    auto wash = std::make_shared<platform::Image>();
    wash->width = width;
    wash->height = height;
    wash->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int row = 0; row < height; ++row) {
        const int top = row * picture->height / height;
        const int bottom = (row + 1) * picture->height / height;
        for (int column = 0; column < width; ++column) {
            // Neighbouring cells share an edge, so no pixel is skipped or counted twice; a width
            // of 10 splits at 0, 1, 3, 5, 6, 8, 10. The grid is never larger than the picture, so
            // each cell has a pixel and the division below never meets zero.
            const int left = column * picture->width / width;
            const int right = (column + 1) * picture->width / width;
            std::array<std::uint64_t, 4> sum{};
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * picture->width + x) * 4;
                    for (std::size_t c = 0; c < 4; ++c) sum[c] += picture->rgba[at + c];
                }
            }
            const auto cells =
                static_cast<std::uint64_t>(bottom - top) * static_cast<std::uint64_t>(right - left);
            const std::size_t out = (static_cast<std::size_t>(row) * width + column) * 4;
            for (std::size_t c = 0; c < 4; ++c)
                wash->rgba[out + c] = static_cast<std::uint8_t>(sum[c] / cells);
        }
    }
    return wash;
}

}  // namespace VantrelInteractive::Coinvale
