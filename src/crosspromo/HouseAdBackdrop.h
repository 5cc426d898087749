#pragma once

#include "crosspromo/HouseAdPicture.h"

namespace VantrelInteractive::Coinvale {

/// The full-screen house ad's backdrop: its picture averaged down to a few cells, which the screen's
/// smooth scaling spreads into a wash of the picture's colours. Blown up whole, the picture's own
/// lettering would show around the ad as a blurred ghost. None for none.
HouseAdPicture HouseAdBackdrop(const HouseAdPicture& picture);

}  // namespace VantrelInteractive::Coinvale
