#pragma once

#include <string_view>

#include "crosspromo/InterstitialData.h"
#include "crosspromo/VantrelAdsView.h"
#include "platform/object/Transform.h"

namespace VantrelInteractive::Coinvale {

/// A house ad laid out like the game's own content: the full-screen picture with the promoted game's
/// icon, name, statement and a call to action, optionally placed where the screen asks.
class VantrelAdsNative final : public VantrelAdsView {
public:
    InterstitialData Components;
    platform::Ref<platform::Transform> NativeObject;

    VantrelAdsNative() : VantrelAdsView(Shared::AdTypes::NATIVE) {}

    template <class V>
    void Fields(V& v) {
        v("Components", Components);
        v("NativeObject", NativeObject);
    }

    void CreateAd(const HouseAdPicture& adImage, const HouseAdPicture& adIcon, std::string_view name,
                  std::string_view promo, std::string_view url);
    /// Places the layout at the world position (PosX, PosY, 0), unrotated.
    void CreateAdWithPosition(float PosX, float PosY, const HouseAdPicture& adImage,
                              const HouseAdPicture& adIcon, std::string_view name, std::string_view promo,
                              std::string_view url);
    void BuildAd(const HouseAdPicture& adImage, const HouseAdPicture& adIcon, std::string_view name,
                 std::string_view promo, std::string_view url);
};

}  // namespace VantrelInteractive::Coinvale
