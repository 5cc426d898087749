/*
 * Cuts a textured quad into at most nine by running the same cut over x, y, u and v. Equal indices
 * in the screen and texture cuts belong together, so each piece shows its own part of the image.
 */
#include "platform/ui/NineSlice.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// The three spans of one axis: [start, start + low], the middle, [end - high, end].
std::array<float, 4> Cuts(float start, float length, float low, float high) {
    const float both = low + high;
    // Borders that do not fit shrink by one factor: 30 and 10 on a length of 20 become 15 and 5,
    // with no middle left.
    const float fit = both > length && both > 0.0f ? length / both : 1.0f;
    return {start, start + low * fit, start + length - high * fit, start + length};
}

}  // namespace

std::vector<UiRect> NineSlice::Pieces(const UiRect& quad, const RectOffset& border,
                                      const RectOffset& uvBorder) {
    const Rect& r = quad.rect;
    const auto xs = Cuts(r.x, r.width, std::max(0.0f, border.left), std::max(0.0f, border.right));
    const auto ys = Cuts(r.y, r.height, std::max(0.0f, border.top), std::max(0.0f, border.bottom));
    // Fractions are scaled by the quad's own texture rect, so 0.25 of a 0.5 wide region cuts 0.125
    // in.
    const auto us =
        Cuts(quad.uv.x, quad.uv.width, uvBorder.left * quad.uv.width, uvBorder.right * quad.uv.width);
    const auto vs =
        Cuts(quad.uv.y, quad.uv.height, uvBorder.top * quad.uv.height, uvBorder.bottom * quad.uv.height);
    std::vector<UiRect> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // The negated test also drops sizes that are NaN.
            if (!(piece.width > 0.0f && piece.height > 0.0f)) continue;
            const Rect uv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            pieces.push_back({piece, quad.colour, quad.texture, uv});
        }
    }
    return pieces;
}

}  // namespace platform
