#pragma once

#include <optional>

#include "core/PlacementNames.h"

namespace VantrelInteractive::Coinvale {

/// What a screen asked the ads facade for while the mediation could not show it yet: its banner, its
/// native ad and the house-ad cards it places. Each is asked of the facade again as soon as the
/// mediation can show it (a banner or native ad once the library has started, a house card once the
/// house ads have been fetched), provided the screen that asked still shows; a scene change forgets
/// them. Full-screen ads never wait here: one shown late would fall on the player out of the blue.
/// Main thread only.
class PendingScreenAds {
public:
    enum class Ad { Banner, NativeAd, HouseIcon, HouseVideo, HouseNativeAd };

    /// Keeps the ask for the active scene, once however often it is made. Banners and native ads name
    /// their placement; house cards have none.
    static void Keep(Ad ad, std::optional<Shared::PlacementNames> placement = std::nullopt);
    /// The screen hid what it asked for before it could show: no ask of that kind waits any longer.
    static void Forget(Ad ad);
    /// The same for one placement of that kind.
    static void Forget(Ad ad, Shared::PlacementNames placement);
};

}  // namespace VantrelInteractive::Coinvale
