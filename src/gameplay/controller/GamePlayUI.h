#pragma once

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace VantrelInteractive::Tavrik::GameController {

/// The gameplay screen's UI elements the controller drives. The objects are panels it activates and
/// deactivates; the enemies reach `BloodImage` and `PlayerHealth` through the controller's `Interface`.
struct GamePlayUI {
    platform::Ref<platform::GameObject> PauseScreen;
    platform::Ref<platform::GameObject> LevelBrief;
    platform::Ref<platform::GameObject> SettingsScreen;
    platform::Ref<platform::GameObject> LevelComplete;
    platform::Ref<platform::GameObject> LevelFailed;
    /// The revive offer: watch a rewarded video to play on.
    platform::Ref<platform::GameObject> RewardedVidoePanel;
    /// Shown instead of `LevelComplete` after the last playable level and at the end of a survival run.
    platform::Ref<platform::GameObject> GameComplete;
    /// `GameComplete`'s title and band: the same panel ends a survival run survived (`SurvivedTitle`)
    /// and a run shot down (`ShotDownTitle` over a band of `ShotDownColor`).
    platform::Ref<platform::Text> GameCompleteTitle;
    platform::Ref<platform::UiImage> GameCompleteBand;
    std::string SurvivedTitle;
    std::string ShotDownTitle;
    platform::Color ShotDownColor{};
    platform::Ref<platform::GameObject> RewardsPanel;
    /// One per entry of a level's `LevelRewards`, in the same order.
    std::vector<platform::Ref<platform::Text>> RewardsText;
    platform::Ref<platform::GameObject> ReasonPanel;
    platform::Ref<platform::UiImage> ReasonIcon;
    platform::Ref<platform::Text> ReasonText;
    /// The timer display, shown only for timed levels.
    platform::Ref<platform::GameObject> GameTimer;
    platform::Ref<platform::Text> TimerText;
    platform::Ref<platform::Text> BriefingText;
    /// The objective in play; in survival mode the run's own.
    platform::Ref<platform::Text> ObjectiveText;
    platform::Ref<platform::Text> CurrentEnemies;
    platform::Ref<platform::Text> TotalEnemies;
    /// Damage overlay, shown while an enemy is shooting the player.
    platform::Ref<platform::GameObject> BloodImage;
    /// Its fill amount (0 to 1) is the player's health.
    platform::Ref<platform::UiImage> PlayerHealth;

    template <class V>
    void Fields(V& v) {
        v("PauseScreen", PauseScreen);
        v("LevelBrief", LevelBrief);
        v("SettingsScreen", SettingsScreen);
        v("LevelComplete", LevelComplete);
        v("LevelFailed", LevelFailed);
        v("RewardedVidoePanel", RewardedVidoePanel);
        v("GameComplete", GameComplete);
        v("GameCompleteTitle", GameCompleteTitle);
        v("GameCompleteBand", GameCompleteBand);
        v("SurvivedTitle", SurvivedTitle);
        v("ShotDownTitle", ShotDownTitle);
        v("ShotDownColor", ShotDownColor);
        v("RewardsPanel", RewardsPanel);
        v("RewardsText", RewardsText);
        v("ReasonPanel", ReasonPanel);
        v("ReasonIcon", ReasonIcon);
        v("ReasonText", ReasonText);
        v("GameTimer", GameTimer);
        v("TimerText", TimerText);
        v("BriefingText", BriefingText);
        v("ObjectiveText", ObjectiveText);
        v("CurrentEnemies", CurrentEnemies);
        v("TotalEnemies", TotalEnemies);
        v("BloodImage", BloodImage);
        v("PlayerHealth", PlayerHealth);
    }
};

}  // namespace VantrelInteractive::Tavrik::GameController
