// What the level asks of the mediation library: the ads of its placements, the analytics milestones and
// the revive offer's rewarded video.

#include <string>

#include "ads/AdsManager.h"
#include "ads/Coinvale.h"
#include "ads/FullScreenAdPause.h"
#include "gameplay/controller/TVK_GameController.h"
#include "platform/object/EnumNames.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using Coinvale::AdsManager;

// The subscription lasts only while this object is enabled. The handler ignores the placement it
// is given, so a completed rewarded video from any placement refills the health bar and, after a
// loss, revives the level.
void TVK_GameController::OnEnable() {
    Coinvale::Coinvale::OnRewardedVideoCompleted().Add(this, &TVK_GameController::RewardedVideoCompleted);
}

void TVK_GameController::OnDisable() {
    Coinvale::Coinvale::OnRewardedVideoCompleted().Remove(this);
}

// A placement missing from the project settings costs only a warning and the caller carries on;
// `name` serves just that warning's text.
void TVK_GameController::ShowPlacementAds(const std::optional<AdPlacements>& placement,
                                          std::string_view name) {
    if (placement) {
        AdsManager::ShowAds(*placement);
    } else {
        Shared::SharedUtils::ShowWarning_TVK("Placement not defined for " + std::string(name) +
                                             " in TVKSettings !");
    }
}

void TVK_GameController::ShowPauseBanner() {
    AdsManager::ShowBanner(Shared::PlacementNames::MainMenu);
}

void TVK_GameController::HideBanner() {
    AdsManager::HideBanner();
}

void TVK_GameController::ReportSceneLoad() {
    AdsManager::SceneLoadEvent(platform::EnumName(CurrentScene));
}

void TVK_GameController::ReportLevelOutcome(bool lost) {
    if (lost) {
        AdsManager::LevelFailedEvent(currentLevel);
    } else {
        AdsManager::LevelCompletedEvent(currentLevel);
    }
}

// With no mediation instance the answer is false, so ShowLossPanel shows the loss panel at once
// instead of the offer.
bool TVK_GameController::IsReviveVideoAvailable() {
    Coinvale::Coinvale* mediation = Coinvale::Coinvale::Instance();
    return mediation != nullptr && mediation->IsRewardedVideoAvailable(RewardedPlacementName);
}

// While this is true, RunReviveCountdown holds the offer's fill and RewardedVideoCompleted puts
// off the revival.
bool TVK_GameController::IsGameCovered() {
    return Coinvale::FullScreenAdPause::Active();
}

// Without a placement or a mediation instance the press does nothing and the offer keeps running
// down. The reward is not given here: it arrives through the event subscribed in OnEnable.
void TVK_GameController::WatchVideo() {
    Coinvale::Coinvale* mediation = Coinvale::Coinvale::Instance();
    if (ScenePlacementRewarded && mediation != nullptr)
        mediation->ShowRewardedVideo(ScenePlacementRewarded->PlacementName);
}

}  // namespace VantrelInteractive::Tavrik
