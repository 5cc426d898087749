#pragma once

#include <vector>

#include "platform/render/UiRect.h"
#include "platform/ui/RectOffset.h"

namespace platform {

/// The nine pieces of a sliced image: corners at their size, edges stretched along their side, the
/// middle stretched both ways, so a frame or a button keeps its rounded corners at any size.
class NineSlice {
public:
    /// `quad` gives the rect, colour and texture; `border` is in screen pixels on the rect and `uvBorder`
    /// the same sides as fractions of the texture. Borders wider or taller than the rect shrink in
    /// proportion; pieces of no area are left out.
    static std::vector<UiRect> Pieces(const UiRect& quad, const RectOffset& border,
                                      const RectOffset& uvBorder);
};

}  // namespace platform
