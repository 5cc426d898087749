#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/CallbackList.h"
#include "platform/sdk/adcolony/AppOptions.h"
#include "platform/sdk/adcolony/InterstitialAd.h"
#include "platform/sdk/adcolony/Zone.h"

namespace platform::sdk::adcolony {

/// The AdColony SDK: configured once with the app's zones, then asked for an ad of a zone, which it
/// answers with the filled ad. A zone whose identifier says "reward" serves rewarded videos (as the
/// dashboard names them); any other serves interstitials. A filled ad that reaches its expiry
/// unshown is announced by `OnExpiring`, and says so through `Expired()` from then on.
class Ads {
public:
    static constexpr std::string_view kNetwork = "AdColony";

    /// Answers with `OnConfigurationCompleted` on the next frame: the zones given (an empty identifier
    /// is no zone), or none without an application id.
    static void Configure(const std::string& appId, const AppOptions& options,
                          const std::vector<std::string>& zoneIds);
    static const AppOptions& options();
    static void RequestInterstitialAd(const std::string& zoneId);
    static void ShowAd(const InterstitialAd& ad);

    static CallbackList<const std::vector<Zone>&>& OnConfigurationCompleted();
    static CallbackList<const InterstitialAd&>& OnRequestInterstitial();
    static CallbackList<const std::string&>& OnRequestInterstitialFailedWithZone();
    static CallbackList<const InterstitialAd&>& OnOpened();
    /// A filled ad reached its expiry unshown.
    static CallbackList<const InterstitialAd&>& OnExpiring();
    static CallbackList<const InterstitialAd&>& OnClosed();
    /// Zone, success, reward name, amount.
    static CallbackList<const std::string&, bool, const std::string&, int>& OnRewardGranted();
};

}  // namespace platform::sdk::adcolony
