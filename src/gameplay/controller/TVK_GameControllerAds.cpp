// What the level asks of the mediation library: the ads of its placements, the analytics milestones and
// the revive offer's rewarded video.

#include <string>

#include "ads/AdsManager.h"
#include "ads/Coinvale.h"
#include "ads/FullScreenAdPause.h"
#include "gameplay/controller/TVK_GameController.h"
#include "platform/object/EnumNames.h"
#include "platform/time/Time.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using Coinvale::AdsManager;

void TVK_GameController::OnEnable() {
    Coinvale::Coinvale::OnRewardedVideoCompleted().Add(this, &TVK_GameController::RewardedVideoCompleted);
}

void TVK_GameController::OnDisable() {
    Coinvale::Coinvale::OnRewardedVideoCompleted().Remove(this);
}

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

bool TVK_GameController::IsReviveVideoAvailable() {
    Coinvale::Coinvale* mediation = Coinvale::Coinvale::Instance();
    return mediation != nullptr && mediation->IsRewardedVideoAvailable(RewardedPlacementName);
}

void TVK_GameController::WatchVideo() {
    Coinvale::Coinvale* mediation = Coinvale::Coinvale::Instance();
    if (ScenePlacementRewarded && mediation != nullptr)
        mediation->ShowRewardedVideo(ScenePlacementRewarded->PlacementName);
}

void TVK_GameController::KeepPlayScaleAfterAd() {
    // The reward comes while the video still covers the game, and the ad puts back the time scale it found
    // when it closes: the pause scale, once the end routine has come to rest. The game then plays on.
    if (Coinvale::FullScreenAdPause::Active()) StartCoroutine(PlayOnAfterAd());
}

platform::Routine TVK_GameController::PlayOnAfterAd() {
    co_await platform::WaitUntil{[] { return !Coinvale::FullScreenAdPause::Active(); }};
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
}

}  // namespace VantrelInteractive::Tavrik
