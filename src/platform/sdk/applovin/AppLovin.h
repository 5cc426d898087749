#pragma once

#include <string>
#include <string_view>

#include "platform/object/CallbackList.h"

namespace platform::sdk::applovin {

/// The AppLovin plug-in: settings passed as texts, one banner placed by screen constants, a preloaded
/// interstitial and an incentivised (rewarded) interstitial. Its events reach the app as texts
/// ("LOADEDBANNER", "HIDDENINTER", "REWARDAPPROVEDINFO" …) once the app has named its event receiver.
class AppLovin {
public:
    static constexpr std::string_view kNetwork = "AppLovin";
    static constexpr float AD_POSITION_CENTER = -10000.0f;
    static constexpr float AD_POSITION_TOP = -20000.0f;
    static constexpr float AD_POSITION_BOTTOM = -40000.0f;

    static void SetTestAdsEnabled(const std::string& enabled);
    static void SetHasUserConsent(const std::string& consent);
    static void SetSdkKey(const std::string& sdkKey);
    /// Starts the SDK; once started it preloads an interstitial whenever it holds none.
    static void InitializeSdk();
    /// Names the object the event texts are sent to; none reach the app before.
    static void SetAdListener(const std::string& receiverName);

    /// Shows the banner at a screen position, loading one first when none is loaded.
    static void ShowAd(float x, float y);
    static void HideAd();

    /// Keeps an interstitial that is loading or loaded.
    static void PreloadInterstitial();
    static bool HasPreloadedInterstitial();
    static void ShowInterstitial();

    static void LoadRewardedInterstitial();
    static bool IsIncentInterstitialReady();
    static void ShowRewardedInterstitial();

    /// What the plug-in was given, for the settings screen and tests.
    static const std::string& setting(const std::string& name);
    /// Every event text sent to the named receiver.
    static CallbackList<const std::string&>& Events();
};

}  // namespace platform::sdk::applovin
