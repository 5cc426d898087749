#pragma once

#include <string_view>

#include "crosspromo/VantrelAdsView.h"
#include "platform/object/Transform.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"

namespace VantrelInteractive::Coinvale {

/// A house ad playing the promoted game's trailer from its downloaded file, with the game's name; it has
/// no close control and goes with the screen or when the house ads of its kind are destroyed.
class VantrelAdsVideo final : public VantrelAdsView {
public:
    platform::Ref<platform::Text> AppName;
    platform::Ref<platform::VideoPlayer> player;
    platform::Ref<platform::Transform> VideoObject;

    VantrelAdsVideo() : VantrelAdsView(Shared::AdTypes::VIDEO) {}

    template <class V>
    void Fields(V& v) {
        v("AppName", AppName);
        v("VideoObject", VideoObject);
    }

    void CreateAd(std::string_view videoUrl, std::string_view name, std::string_view appurl);
    /// Places the layout at the world position (PosX, PosY, 0), unrotated.
    void CreateAdWithPosition(float PosX, float PosY, std::string_view videoUrl, std::string_view name,
                              std::string_view appurl);
    void BuildAd(std::string_view videoUrl, std::string_view name, std::string_view appurl);
};

}  // namespace VantrelInteractive::Coinvale
