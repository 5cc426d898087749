#pragma once

#include <optional>

#include "core/PlacementNames.h"
#include "core/Scenes.h"
#include "project/AdPlacements.h"

namespace VantrelInteractive::Tavrik::MenuSteps {

// The steps every menu screen takes the same way, so the screens cannot drift apart.

/// The project's placement of that name; a missing one is reported as the designer's fault.
std::optional<AdPlacements> ScreenPlacement(Shared::PlacementNames placementName);
/// Shows the placement's ads, or reports the missing placement and shows nothing.
void ShowScreenAds(Shared::PlacementNames placementName);
/// The menu music and the scene-start report of a screen's first frame.
void StartScreen(Scenes currentScene);
void PlayButtonSound();
/// Fades to `target`, through the loading screen (which then loads `target`) when asked.
void GoTo(Scenes target, bool throughLoadingScreen);

}  // namespace VantrelInteractive::Tavrik::MenuSteps
