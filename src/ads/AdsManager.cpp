#include "ads/AdsManager.h"

#include <string>

#include "ads/Coinvale.h"
#include "core/AdTypes.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "platform/object/EnumNames.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Coinvale {

using Shared::AdTypes;
using Shared::PlacementNames;
using Shared::PlacementTypes;
using Shared::SharedUtils;
using Tavrik::TVKSettings;

namespace {

std::string WithPlacement(std::string_view call, PlacementNames placementName) {
    return std::string(call) + " Called ----------> Placement Name : " + platform::EnumName(placementName);
}

}  // namespace

bool AdsManager::IsCVAvailable() {
    if (Coinvale::Instance() != nullptr) return true;
    SharedUtils::ShowWarning_TVK("Coinvale Instance Not Available !");
    return false;
}

bool AdsManager::IsCVInitialized() {
    if (Coinvale::Instance()->IsInitialized) return true;
    SharedUtils::ShowWarning_TVK("Coinvale Instance Not Initialized !");
    return false;
}

bool AdsManager::IsReady() {
    return IsCVAvailable() && IsCVInitialized();
}

void AdsManager::ShowAds(const Tavrik::AdPlacements& placementData) {
    if (!TVKSettings::IsAdvertisementsEnabled() || !placementData.Use) return;
    switch (placementData.PlacementType) {
        case PlacementTypes::Network:
            ShowAdvertisement(placementData.PlacementName);
            break;
        case PlacementTypes::CrossPromo:
            ShowHouseAdvertisement(placementData.PlacementName);
            break;
        case PlacementTypes::Both:
            ShowHouseAdvertisementConditional(placementData.PlacementName);
            break;
    }
}

void AdsManager::ShowAdvertisement(PlacementNames placementName) {
    // Asked before the line, so a held-back request leaves the pacing line alone.
    if (!IsReady() || !Coinvale::Instance()->AllowFullScreenAd(placementName)) return;
    SharedUtils::ShowMessage_TVK(WithPlacement("Show Advertisement", placementName));
    Coinvale::Instance()->ShowInterstitialAd(placementName);
}

void AdsManager::ShowHouseAdvertisement(PlacementNames placementName) {
    if (!TVKSettings::IsCrossPromoEnabled() || !IsReady()) return;
    Coinvale* coinvale = Coinvale::Instance();
    if (!coinvale->AllowFullScreenAd(placementName)) return;
    if (!coinvale->ShowCrossPromoInterstitialAd()) {
        ShowAdvertisement(placementName);
        return;
    }
    coinvale->FullScreenAdShown(placementName);
    HideBanner();
    SharedUtils::ShowMessage_TVK(WithPlacement("Show CrossPromo", placementName));
}

void AdsManager::ShowHouseAdvertisementConditional(PlacementNames placementName) {
    if (!TVKSettings::IsCrossPromoEnabled()) {
        ShowAdvertisement(placementName);
        return;
    }
    if (!IsReady()) return;
    // A paced request is not made at all: the mix keeps its turn for the next one.
    if (!Coinvale::Instance()->AllowFullScreenAd(placementName)) return;
    Tavrik::SaveData* save = Tavrik::SaveData::Instance();
    // Without loaded progress there is no counter to drive the mix; the network ad is the safe choice.
    if (save == nullptr) {
        ShowAdvertisement(placementName);
        return;
    }
    const std::int32_t counter = save->VantrelAdsConditionalCounter;
    if (counter % 5 == 0) {
        ShowHouseAdvertisement(placementName);
    } else {
        ShowAdvertisement(placementName);
    }
    save->VantrelAdsConditionalCounter = counter > 5 ? 1 : counter + 1;
    Tavrik::TVK_SaveSystem::SaveProgress();
}

void AdsManager::ShowBanner(PlacementNames placementName) {
    if (!IsReady()) return;
    SharedUtils::ShowMessage_TVK(WithPlacement("Show Banner", placementName));
    Coinvale::Instance()->ShowBannerAd(placementName);
}

void AdsManager::HideBanner() {
    if (!IsReady()) return;
    SharedUtils::ShowMessage_TVK("Hide Banner Called ---------->");
    Coinvale::Instance()->HideBanner();
}

void AdsManager::ShowNativeAd(PlacementNames placementName) {
    if (!IsReady()) return;
    SharedUtils::ShowMessage_TVK(WithPlacement("Show NativeAd", placementName));
    Coinvale::Instance()->ShowNativeAd(placementName);
}

void AdsManager::HideNativeAd(PlacementNames placementName) {
    if (!IsReady()) return;
    SharedUtils::ShowMessage_TVK("Hide NativeAd Called ---------->");
    Coinvale::Instance()->HideNativeAd(placementName);
}

void AdsManager::HideNativeAd() {
    if (!IsReady()) return;
    SharedUtils::ShowMessage_TVK("Hide NativeAd Called ---------->");
    Coinvale::Instance()->HideNativeAd();
}

void AdsManager::ShowCrosspromoIcon() {
    if (!IsReady() || !TVKSettings::IsCrossPromoEnabled()) return;
    SharedUtils::ShowMessage_TVK("Show Icon Called ---------->");
    Coinvale::Instance()->ShowCrossPromoIconAd();
}

void AdsManager::DestroyCrosspromoIcon() {
    if (!IsReady() || !TVKSettings::IsCrossPromoEnabled()) return;
    SharedUtils::ShowMessage_TVK("Destroy Icon Called ---------->");
    Coinvale::Instance()->DestroyCrossPromoAd(AdTypes::ICON);
}

void AdsManager::ShowCrosspromoVideoAd() {
    if (!IsReady() || !TVKSettings::IsCrossPromoEnabled()) return;
    SharedUtils::ShowMessage_TVK("Show VideoAd Called ---------->");
    Coinvale::Instance()->ShowCrossPromoVideoAd();
}

void AdsManager::HideCrosspromoVideoAd() {
    if (!IsReady() || !TVKSettings::IsCrossPromoEnabled()) return;
    SharedUtils::ShowMessage_TVK("Hide VideoAd Called ---------->");
    Coinvale::Instance()->DestroyCrossPromoAd(AdTypes::VIDEO);
}

void AdsManager::ShowCrosspromoNativeAd() {
    if (!TVKSettings::IsCrossPromoEnabled() || !IsReady()) return;
    SharedUtils::ShowMessage_TVK("Show NativeAd Called ---------->");
    Coinvale::Instance()->ShowCrossPromoNativeAd();
}

void AdsManager::HideCrosspromoNativeAd() {
    if (!TVKSettings::IsCrossPromoEnabled() || !IsReady()) return;
    SharedUtils::ShowMessage_TVK("Hide NativeAd Called ---------->");
    Coinvale::Instance()->DestroyCrossPromoAd(AdTypes::NATIVE);
}

void AdsManager::SceneLoadEvent(std::string_view CurrentScene) {
    if (IsReady()) Coinvale::Instance()->SceneLoadEvent(CurrentScene);
}

void AdsManager::SceneLoadEvent(std::string_view CurrentScene, std::int32_t LevelIndex) {
    if (IsReady()) Coinvale::Instance()->SceneLoadEvent(CurrentScene, LevelIndex);
}

void AdsManager::LevelCompletedEvent(std::int32_t levelIndex) {
    if (IsReady()) Coinvale::Instance()->LevelWinEvent(levelIndex);
}

void AdsManager::LevelFailedEvent(std::int32_t levelIndex) {
    if (IsReady()) Coinvale::Instance()->LevelFailedEvent(levelIndex);
}

bool AdsManager::IsRewardVideoAvailable(PlacementNames rewardPlacement) {
    return IsReady() && Coinvale::Instance()->IsRewardedVideoAvailable(rewardPlacement);
}

}  // namespace VantrelInteractive::Coinvale
