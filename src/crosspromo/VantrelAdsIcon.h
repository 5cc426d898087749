#pragma once

#include <string_view>

#include "crosspromo/IconData.h"
#include "crosspromo/VantrelAdsView.h"

namespace VantrelInteractive::Coinvale {

/// A small house ad: the promoted game's icon and name, opening its store page when tapped.
class VantrelAdsIcon final : public VantrelAdsView {
public:
    IconData Components;

    VantrelAdsIcon() : VantrelAdsView(Shared::AdTypes::ICON) {}

    template <class V>
    void Fields(V& v) {
        v("Components", Components);
    }

    void CreateAd(const HouseAdPicture& adIcon, std::string_view name, std::string_view url);
};

}  // namespace VantrelInteractive::Coinvale
