#pragma once

#include <string>
#include <string_view>

#include "platform/object/CallbackList.h"
#include "platform/sdk/leadbolt/AppTrackerOrientation.h"

namespace platform::sdk::leadbolt {

/// The Leadbolt SDK: ads come in modules named by the app ("inapp" for interstitials, "reward" for
/// rewarded videos), cached and then opened by name. With automatic caching on, a closed module is
/// cached again by the SDK itself.
class AppTracker {
public:
    static constexpr std::string_view kNetwork = "Leadbolt";
    static constexpr std::string_view kRewardModule = "reward";

    static void setOrientation(AppTrackerOrientation orientation);
    static AppTrackerOrientation orientation();
    static void startSession(const std::string& apiKey, bool autoCache);
    static const std::string& apiKey();
    static void cacheModule(const std::string& module);
    static bool isAdReady(const std::string& module);
    static void loadModule(const std::string& module);

    static CallbackList<const std::string&>& onModuleCached();
    static CallbackList<const std::string&, const std::string&>& onModuleFailed();
    static CallbackList<const std::string&>& onModuleLoaded();
    /// The module's name and whether the user earned its reward.
    static CallbackList<const std::string&, bool>& onModuleClosed();
};

}  // namespace platform::sdk::leadbolt
