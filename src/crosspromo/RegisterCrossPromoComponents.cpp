/*
 * Makes the house-ad client, the cover marker and the ad views known to the component registry
 * under fixed string names, and binds named operations to the views' member functions. The strings
 * are what templates refer to, so renaming a class here must leave its string alone.
 */
#include "crosspromo/RegisterCrossPromoComponents.h"

#include "crosspromo/HouseAdCover.h"
#include "crosspromo/VantrelAds.h"
#include "crosspromo/VantrelAdsBanner.h"
#include "crosspromo/VantrelAdsIcon.h"
#include "crosspromo/VantrelAdsInterstitial.h"
#include "crosspromo/VantrelAdsNative.h"
#if RICOCHET_HAS_VIDEO
#include "crosspromo/VantrelAdsVideo.h"
#endif
#include "platform/object/ComponentRegistry.h"

namespace VantrelInteractive {

void RegisterCrossPromoComponents(platform::ComponentRegistry& registry) {
    using namespace Coinvale;
    registry.Register<VantrelAds>("VantrelAds");
    registry.Register<HouseAdCover>("HouseAdCover");
    registry.Register<VantrelAdsIcon>("VantrelAdsIcon").Operation("OpenURL", &VantrelAdsIcon::OpenURL);
    registry.Register<VantrelAdsBanner>("VantrelAdsBanner")
        .Operation("OpenURL", &VantrelAdsBanner::OpenURL)
        .Operation("CloseInterstitial", &VantrelAdsBanner::CloseInterstitial);
    registry.Register<VantrelAdsInterstitial>("VantrelAdsInterstitial")
        .Operation("OpenURL", &VantrelAdsInterstitial::OpenURL)
        .Operation("CloseInterstitial", &VantrelAdsInterstitial::CloseInterstitial);
    registry.Register<VantrelAdsNative>("VantrelAdsNative").Operation("OpenURL", &VantrelAdsNative::OpenURL);
#if RICOCHET_HAS_VIDEO
    // Under the same condition as the header's include above, since the class is not declared
    // without it; such a build leaves this name unregistered.
    registry.Register<VantrelAdsVideo>("VantrelAdsVideo").Operation("OpenURL", &VantrelAdsVideo::OpenURL);
#endif
}

}  // namespace VantrelInteractive
