#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/object/CallbackList.h"
#include "platform/sdk/unityads/MetaData.h"
#include "platform/sdk/unityads/ShowAdPlacementContent.h"
#include "platform/sdk/unityads/ShowResult.h"

namespace platform::sdk::unityads {

/// The Unity Ads SDK. It loads the project's placements ("video", an interstitial, and
/// "rewardedVideo") by itself once started and again after each show; `Load` asks again after a
/// failed load.
class Advertisement {
public:
    static constexpr std::string_view kNetwork = "UnityAds";
    static constexpr std::string_view kInterstitialPlacement = "video";
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

    static void SetMetaData(const MetaData& metaData);
    /// The value stored under a category and key, if any.
    static std::optional<std::string> GetMetaData(const std::string& category, const std::string& key);
    static void Initialize(const std::string& gameId, bool testMode);
    static bool isInitialized();
    static bool testMode();
    static const std::string& gameId();
    static void Load(const std::string& placementId);
    static bool IsReady(const std::string& placementId);
    /// None for a placement the project does not have.
    static std::optional<ShowAdPlacementContent> GetPlacementContent(const std::string& placementId);

    static CallbackList<const std::string&>& OnUnityAdsReady();
    static CallbackList<const std::string&, const std::string&>& OnUnityAdsDidError();
    static CallbackList<const std::string&>& OnUnityAdsDidStart();
    static CallbackList<const std::string&, ShowResult>& OnUnityAdsDidFinish();
};

}  // namespace platform::sdk::unityads
