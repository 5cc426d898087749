#pragma once

#include <string_view>

#include "crosspromo/InterstitialData.h"
#include "crosspromo/VantrelAdsView.h"

namespace VantrelInteractive::Coinvale {

/// A strip along the screen's edge: the promoted game's icon, name and one statement.
class VantrelAdsBanner final : public VantrelAdsView {
public:
    InterstitialData Components;

    VantrelAdsBanner() : VantrelAdsView(Shared::AdTypes::BANNER) {}

    template <class V>
    void Fields(V& v) {
        v("Components", Components);
    }

    void CreateAd(const HouseAdPicture& adIcon, std::string_view name, std::string_view promo,
                  std::string_view url);
    /// For a close control the template may bind; the banner has no countdown.
    void CloseInterstitial();
};

}  // namespace VantrelInteractive::Coinvale
