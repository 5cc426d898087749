// What the level asks of the mediation library: the ads of its placements, the analytics milestones and
// the revive offer's rewarded video.

#include <string>

#include "gameplay/controller/TVK_GameController.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Tavrik {

void TVK_GameController::OnEnable() {}

void TVK_GameController::OnDisable() {}

void TVK_GameController::ShowPlacementAds(const std::optional<AdPlacements>& placement,
                                          std::string_view name) {
    if (!placement)
        Shared::SharedUtils::ShowWarning_TVK("Placement not defined for " + std::string(name) +
                                             " in TVKSettings !");
}

void TVK_GameController::ShowPauseBanner() {}

void TVK_GameController::HideBanner() {}

void TVK_GameController::ReportSceneLoad() {}

void TVK_GameController::ReportLevelOutcome(bool /*lost*/) {}

bool TVK_GameController::IsReviveVideoAvailable() {
    return false;
}

void TVK_GameController::WatchVideo() {}

}  // namespace VantrelInteractive::Tavrik
