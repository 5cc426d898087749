/*
 * Screens' ad requests and milestone reports become calls on the live Coinvale object here. Each
 * operation first tests readiness and, where they apply, the settings switches; full-screen
 * requests must also get past AllowFullScreenAd. They then choose between the network and the
 * house interstitial, the mixed kind by a counter in the save data. Banner, native and house card
 * requests that come too early go to PendingScreenAds, and the matching hide calls withdraw them,
 * while early milestones go to AnalyticsBacklog. The ShowAllowed methods rely on their caller
 * having settled readiness and pacing.
 */
#include "ads/AdsManager.h"

#include <string>

#include "ads/AnalyticsBacklog.h"
#include "ads/Coinvale.h"
#include "ads/PendingScreenAds.h"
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
using Ad = PendingScreenAds::Ad;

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
    // The order matters: IsCVInitialized() reads through the instance pointer, which
    // IsCVAvailable() has just found not null. Whichever test fails first logs its warning, so one
    // early call gives one warning line.
    return IsCVAvailable() && IsCVInitialized();
}

// A false return means the ask has already been handed to PendingScreenAds, so the caller only has
// to stop.
bool AdsManager::ReadyOrKept(Ad ad, std::optional<PlacementNames> placement) {
    if (IsReady()) return true;
    PendingScreenAds::Keep(ad, placement);
    return false;
}

void AdsManager::KeepUntilFetched(Ad ad) {
    // Once the fetch has failed no house ad comes this run, so nothing waits for one.
    if (Coinvale::Instance()->CrossPromoProblem().empty()) PendingScreenAds::Keep(ad);
}

void AdsManager::SendOrKeep(AnalyticsBacklog::Event event) {
    if (IsReady()) {
        event(*Coinvale::Instance());
    } else {
        // The event runs later than this call, so it must own whatever it captured; see the string
        // copies in SceneLoadEvent.
        AnalyticsBacklog::Keep(std::move(event));
    }
}

void AdsManager::ShowAds(const Tavrik::AdPlacements& placementData) {
    // The advertisement switch and the placement's Use flag are tested here and not in the methods
    // below, so a direct call to one of those goes by readiness, pacing and the cross-promo switch
    // alone.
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
    ShowAllowedAdvertisement(placementName);
}

// Neither the instance nor the pacing is tested again: call it only after IsReady() and
// AllowFullScreenAd() have both said true.
void AdsManager::ShowAllowedAdvertisement(PlacementNames placementName) {
    SharedUtils::ShowMessage_TVK(WithPlacement("Show Advertisement", placementName));
    Coinvale::Instance()->ShowInterstitialAd(placementName);
}

void AdsManager::ShowHouseAdvertisement(PlacementNames placementName) {
    if (!TVKSettings::IsCrossPromoEnabled() || !IsReady()) return;
    // Pacing is asked once, before the choice of ad, so the network fallback inside needs no
    // second question.
    if (Coinvale::Instance()->AllowFullScreenAd(placementName)) ShowAllowedHouseAdvertisement(placementName);
}

void AdsManager::ShowAllowedHouseAdvertisement(PlacementNames placementName) {
    Coinvale* coinvale = Coinvale::Instance();
    // False means that no house interstitial came up; the request, already let through, then goes
    // to the network instead of being lost.
    if (!coinvale->ShowCrossPromoInterstitialAd()) {
        ShowAllowedAdvertisement(placementName);
        return;
    }
    // Reported only once the house ad is up. The network fallback has returned above without this
    // report.
    coinvale->FullScreenAdShown(placementName);
    // Besides hiding a visible banner, this withdraws a banner ask that is still kept.
    HideBanner();
    SharedUtils::ShowMessage_TVK(WithPlacement("Show CrossPromo", placementName));
}

void AdsManager::ShowHouseAdvertisementConditional(PlacementNames placementName) {
    if (!TVKSettings::IsCrossPromoEnabled()) {
        // With house ads off there is nothing to mix: ShowAdvertisement() does its own readiness
        // and pacing tests, and the counter stays where it is.
        ShowAdvertisement(placementName);
        return;
    }
    // Tested before the counter is touched, so a request made too early uses up no turn.
    if (!IsReady()) return;
    // A paced request is not made at all: the mix keeps its turn for the next one.
    if (!Coinvale::Instance()->AllowFullScreenAd(placementName)) return;
    Tavrik::SaveData* save = Tavrik::SaveData::Instance();
    // Without loaded progress there is no counter to drive the mix; the network ad is the safe choice.
    if (save == nullptr) {
        ShowAllowedAdvertisement(placementName);
        return;
    }
    const std::int32_t counter = save->VantrelAdsConditionalCounter;
    // Multiples of five are the house turns. A fresh counter of 0 gives a house ad at once; after
    // that the values run 1, 2, 3, 4, 5, 6 and back to 1, with the house ad at 5.
    if (counter % 5 == 0) {
        ShowAllowedHouseAdvertisement(placementName);
    } else {
        ShowAllowedAdvertisement(placementName);
    }
    // The turn is used up even when the house ad fell back to the network. Both 5 and 6 matter
    // here: 5 moves on to 6, and only 6 wraps to 1, which makes the cycle six requests long.
    save->VantrelAdsConditionalCounter = counter > 5 ? 1 : counter + 1;
    Tavrik::TVK_SaveSystem::SaveProgress();
}

void AdsManager::ShowBanner(PlacementNames placementName) {
    if (!ReadyOrKept(Ad::Banner, placementName)) return;
    SharedUtils::ShowMessage_TVK(WithPlacement("Show Banner", placementName));
    Coinvale::Instance()->ShowBannerAd(placementName);
}

void AdsManager::HideBanner() {
    // Withdrawn before the readiness test: otherwise a banner asked for during start-up could
    // still appear after its screen had hidden it. The other hide methods keep the same order.
    PendingScreenAds::Forget(Ad::Banner);
    if (!IsReady()) return;
    SharedUtils::ShowMessage_TVK("Hide Banner Called ---------->");
    Coinvale::Instance()->HideBanner();
}

void AdsManager::ShowNativeAd(PlacementNames placementName) {
    if (!ReadyOrKept(Ad::NativeAd, placementName)) return;
    SharedUtils::ShowMessage_TVK(WithPlacement("Show NativeAd", placementName));
    Coinvale::Instance()->ShowNativeAd(placementName);
}

void AdsManager::HideNativeAd(PlacementNames placementName) {
    // Only the ask for this placement is withdrawn; the overload below names no placement.
    PendingScreenAds::Forget(Ad::NativeAd, placementName);
    if (!IsReady()) return;
    SharedUtils::ShowMessage_TVK("Hide NativeAd Called ---------->");
    Coinvale::Instance()->HideNativeAd(placementName);
}

void AdsManager::HideNativeAd() {
    PendingScreenAds::Forget(Ad::NativeAd);
    if (!IsReady()) return;
    SharedUtils::ShowMessage_TVK("Hide NativeAd Called ---------->");
    Coinvale::Instance()->HideNativeAd();
}

void AdsManager::ShowCrosspromoIcon() {
    if (!ReadyOrKept(Ad::HouseIcon) || !TVKSettings::IsCrossPromoEnabled()) return;
    SharedUtils::ShowMessage_TVK("Show Icon Called ---------->");
    // The mediation has started but showed no icon, so the ask is kept a second way, for the house
    // ads' fetch.
    if (!Coinvale::Instance()->ShowCrossPromoIconAd()) KeepUntilFetched(Ad::HouseIcon);
}

void AdsManager::DestroyCrosspromoIcon() {
    PendingScreenAds::Forget(Ad::HouseIcon);
    if (!IsReady() || !TVKSettings::IsCrossPromoEnabled()) return;
    SharedUtils::ShowMessage_TVK("Destroy Icon Called ---------->");
    Coinvale::Instance()->DestroyCrossPromoAd(AdTypes::ICON);
}

void AdsManager::ShowCrosspromoVideoAd() {
    if (!ReadyOrKept(Ad::HouseVideo) || !TVKSettings::IsCrossPromoEnabled()) return;
    SharedUtils::ShowMessage_TVK("Show VideoAd Called ---------->");
    if (!Coinvale::Instance()->ShowCrossPromoVideoAd()) KeepUntilFetched(Ad::HouseVideo);
}

void AdsManager::HideCrosspromoVideoAd() {
    PendingScreenAds::Forget(Ad::HouseVideo);
    if (!IsReady() || !TVKSettings::IsCrossPromoEnabled()) return;
    SharedUtils::ShowMessage_TVK("Hide VideoAd Called ---------->");
    Coinvale::Instance()->DestroyCrossPromoAd(AdTypes::VIDEO);
}

void AdsManager::ShowCrosspromoNativeAd() {
    // The switch is asked first, so with house ads off nothing is kept and no readiness warning is
    // logged.
    if (!TVKSettings::IsCrossPromoEnabled() || !ReadyOrKept(Ad::HouseNativeAd)) return;
    SharedUtils::ShowMessage_TVK("Show NativeAd Called ---------->");
    if (!Coinvale::Instance()->ShowCrossPromoNativeAd()) KeepUntilFetched(Ad::HouseNativeAd);
}

void AdsManager::HideCrosspromoNativeAd() {
    PendingScreenAds::Forget(Ad::HouseNativeAd);
    if (!TVKSettings::IsCrossPromoEnabled() || !IsReady()) return;
    SharedUtils::ShowMessage_TVK("Hide NativeAd Called ---------->");
    Coinvale::Instance()->DestroyCrossPromoAd(AdTypes::NATIVE);
}

void AdsManager::SceneLoadEvent(std::string_view CurrentScene) {
    // The name is copied into a string because the event may run long after the caller's view has
    // gone.
    SendOrKeep([scene = std::string(CurrentScene)](Coinvale& coinvale) { coinvale.SceneLoadEvent(scene); });
}

void AdsManager::SceneLoadEvent(std::string_view CurrentScene, std::int32_t LevelIndex) {
    SendOrKeep([scene = std::string(CurrentScene), LevelIndex](Coinvale& coinvale) {
        coinvale.SceneLoadEvent(scene, LevelIndex);
    });
}

void AdsManager::LevelCompletedEvent(std::int32_t levelIndex) {
    SendOrKeep([levelIndex](Coinvale& coinvale) { coinvale.LevelWinEvent(levelIndex); });
}

void AdsManager::LevelFailedEvent(std::int32_t levelIndex) {
    SendOrKeep([levelIndex](Coinvale& coinvale) { coinvale.LevelFailedEvent(levelIndex); });
}

bool AdsManager::IsRewardVideoAvailable(PlacementNames rewardPlacement) {
    return IsReady() && Coinvale::Instance()->IsRewardedVideoAvailable(rewardPlacement);
}

}  // namespace VantrelInteractive::Coinvale
