#pragma once

#include <string_view>

#include "crosspromo/InterstitialData.h"
#include "crosspromo/VantrelAdsView.h"

namespace VantrelInteractive::Coinvale {

/// A full-screen house ad whose close button wakes up after three seconds of game time, the countdown
/// filling a ring meanwhile.
class VantrelAdsInterstitial final : public VantrelAdsView {
public:
    static constexpr float kCloseDelay = 3.0f;

    InterstitialData Components;
    float Timer = 0.0f;

    VantrelAdsInterstitial() : VantrelAdsView(Shared::AdTypes::INTERSTITIAL) {}

    template <class V>
    void Fields(V& v) {
        v("Components", Components);
        v("Timer", Timer);
    }

    void CreateAd(const HouseAdPicture& adImage, const HouseAdPicture& adIcon, std::string_view name,
                  std::string_view promo, std::string_view url);
    void Update() override;
    void CloseInterstitial();
};

}  // namespace VantrelInteractive::Coinvale
