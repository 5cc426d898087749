#pragma once

#include <string>
#include <string_view>

#include "platform/object/CallbackList.h"
#include "platform/sdk/vungle/AdFinishedEventArgs.h"
#include "platform/sdk/vungle/Consent.h"

namespace platform::sdk::vungle {

/// The Vungle SDK: placements loaded and played by their identifier, and its events. A placement is a
/// rewarded one when its identifier says "reward" (as the dashboard names them), else an interstitial.
class Vungle {
public:
    static constexpr std::string_view kNetwork = "Vungle";

    static void updateConsentStatus(Consent consent, const std::string& consentMessageVersion);
    static Consent getConsentStatus();
    static const std::string& getConsentMessageVersion();
    /// Starts the SDK; `onInitializeEvent` follows on the next frame.
    static void init(const std::string& appId);
    static const std::string& appId();
    static void loadAd(const std::string& placementId);
    static bool isAdvertAvailable(const std::string& placementId);
    static void playAd(const std::string& placementId);

    static CallbackList<>& onInitializeEvent();
    static CallbackList<const std::string&, bool>& adPlayableEvent();
    static CallbackList<const std::string&>& onAdStartedEvent();
    static CallbackList<const std::string&, const AdFinishedEventArgs&>& onAdFinishedEvent();
};

}  // namespace platform::sdk::vungle
